#pragma once

#include <QString>

namespace zolt::sagres {

// The generation window's remembered inputs and error-panel size, in "TCEPIPARAM.ini" of the
// year's data folder, section PCEPI.
class GenerationParameters
{
public:
    static QString fileName() { return QStringLiteral("TCEPIPARAM.ini"); }

    QString XML_CAMINHO;  // output base folder
    QString XML_UNIDADE;  // managing-unit code
    QString XML_CONTADOR; // accountant CPF as shown in the mask
    QString XML_GESTOR;   // manager CPF as shown in the mask

    // The four inputs as last saved; empty when the file or a key is missing.
    static GenerationParameters read(const QString &folder);
    // Saves the four inputs, keeping the rest of the file. Throws GenerationError.
    void write(const QString &folder) const;

    // Upper-panel percentage for the error panel at the end of a run with errors: PNLERRO,
    // unless it is missing, not a number or "99" (the whole window, i.e. no panel), then 70.
    static int errorPanelPercent(const QString &folder);
    // Window closed: remembers the splitter. Throws GenerationError.
    static void writeErrorPanelPercent(const QString &folder, int percent);

private:
    static QString path(const QString &folder);
};

} // namespace zolt::sagres
