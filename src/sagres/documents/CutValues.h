#pragma once

#include <QString>
#include <QStringList>

namespace zolt::sagres {

// The values of one record that a layout cuts to the width of the court's field. The court
// receives them shortened; the layout logs them in one line, so that the user can shorten
// them in the suite where the meaning is kept.
class CutValues
{
public:
    // text, cut to width; a longer text is noted under label (e.g. "NOME").
    QString fit(const QString &text, qsizetype width, const QString &label);
    // The same for a text kept by its right end (the last characters count).
    QString fitRight(const QString &text, qsizetype width, const QString &label);

    bool isEmpty() const { return m_notes.isEmpty(); }
    // "VALOR MAIOR QUE O CAMPO DO TCE, ENVIADO CORTADO: NOME (95 CARACTERES, MÁXIMO 80)"
    QString message() const;

private:
    void note(const QString &label, qsizetype length, qsizetype width);

    QStringList m_notes;
};

} // namespace zolt::sagres
