#pragma once

#include <QString>

namespace zolt::shell {

// What the main window shows, decided without widgets.
struct MainWindowTexts
{
    static QString applicationTitle() { return QStringLiteral("TCE-PI [SAGRES]"); }
    static QString defaultCaption()
    {
        return QStringLiteral("Tribunal de Contas do Estado do Piauí");
    }
    static QString versionPanel(const QString &version)
    {
        return QStringLiteral("Versão : ") + version;
    }
    static QString userPanel(const QString &user) { return QStringLiteral("Usuário: ") + user; }
    // Caption when the previous year's executable is beside this one.
    static QString updatedCaption(const QString &productTitle, const QString &fileDateTime,
                                  const QString &version);
    // The main window's caption: the update date of this program's file when the previous
    // year's executable of this module is in the program folder (an installation updated from
    // last year), else the default caption. An empty previous-year name never matches.
    static QString caption(const QString &programFolder, const QString &previousYearExecutable,
                           const QString &productTitle, const QString &executablePath,
                           const QString &version);
    // Width of each side panel: what is left of a window wider than 1024 pixels, halved.
    static int sidePanelWidth(int windowWidth);
    static QString notAvailableText(const QString &caption);
};

} // namespace zolt::shell
