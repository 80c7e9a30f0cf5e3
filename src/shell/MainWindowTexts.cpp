#include "shell/MainWindowTexts.h"

#include <cmath>

namespace zolt::shell {

QString MainWindowTexts::updatedCaption(const QString &productTitle, const QString &fileDateTime,
                                        const QString &version)
{
    return QStringLiteral("ZOLT 8.0 - ") + productTitle + QStringLiteral(" - Atualizado dia ") +
           fileDateTime + QStringLiteral("   ") + versionPanel(version);
}

int MainWindowTexts::sidePanelWidth(int windowWidth)
{
    if (windowWidth <= 1024)
        return 0;
    return int(std::lround((windowWidth - 1024) / 2.0));
}

QString MainWindowTexts::notAvailableText(const QString &caption)
{
    QString plain = caption.simplified();
    return QStringLiteral("A janela \"%1\" ainda não está disponível nesta versão do programa.")
        .arg(plain);
}

} // namespace zolt::shell
