/*
 * Computes, from plain values and without widgets, the main window's caption, the width of its
 * side panels and the text for a window that is not available.
 */
#include "shell/MainWindowTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace zolt::shell {

QString MainWindowTexts::updatedCaption(const QString &productTitle, const QString &fileDateTime,
                                        const QString &version)
{
    return QStringLiteral("ZOLT 8.0 - ") + productTitle + QStringLiteral(" - Atualizado dia ") +
           fileDateTime + QStringLiteral("   ") + versionPanel(version);
}

QString MainWindowTexts::caption(const QString &programFolder,
                                 const QString &previousYearExecutable, const QString &productTitle,
                                 const QString &executablePath, const QString &version)
{
    // A blank name is refused before the file test, and the name is looked up inside the program
    // folder; a folder or a missing file keeps the default caption.
    if (previousYearExecutable.trimmed().isEmpty() ||
        !QFileInfo(QDir(programFolder), previousYearExecutable).isFile())
        return defaultCaption();
    // The date shown is this executable's last-modified time, formatted day/month/year with
    // 24-hour hours, minutes and seconds.
    const QDateTime built = QFileInfo(executablePath).lastModified();
    return updatedCaption(productTitle, built.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                          version);
}

int MainWindowTexts::sidePanelWidth(int windowWidth)
{
    if (windowWidth <= 1024)
        return 0;
    // E.g. a 1366-pixel window leaves 342, so each panel is 171; at 1025 the 1 left halves to 0.5,
    // which lround rounds up to 1.
    return int(std::lround((windowWidth - 1024) / 2.0));
}

QString MainWindowTexts::notAvailableText(const QString &caption)
{
    // simplified() turns the '\r' breaks and runs of blanks in captions into single spaces and
    // trims the ends, so "Gestores por \rUnidade Orçamentária" is quoted on one line.
    QString plain = caption.simplified();
    return QStringLiteral("A janela \"%1\" ainda não está disponível nesta versão do programa.")
        .arg(plain);
}

} // namespace zolt::shell
