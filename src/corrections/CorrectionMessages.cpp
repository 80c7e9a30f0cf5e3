/*
 * Turns a finished correction into a message box. When every item was corrected it shows an
 * information box with the report's lines; when some were left it shows a warning with them. A
 * failure shows an error box saying nothing was saved, followed by the reason.
 */
#include "corrections/CorrectionMessages.h"

namespace zolt::corrections {

void showCorrectionDone(shell::Prompter &prompter, const CorrectionReport &report)
{
    const QString details = report.text();
    if (report.notCorrected().isEmpty()) {
        prompter.message(QStringLiteral("Correção Executada Com Sucesso!") +
                             (details.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + details),
                         QStringLiteral("Atenção"), shell::MessageIcon::Information);
        return;
    }
    prompter.message(QStringLiteral("Correção Executada, mas Alguns Itens Não Foram "
                                    "Corrigidos!\r\n\r\n") +
                         details,
                     QStringLiteral("Atenção"), shell::MessageIcon::Warning);
}

void showCorrectionFailed(shell::Prompter &prompter, const QString &reason)
{
    prompter.message(QStringLiteral("Correção Cancelada, Nenhuma Alteração Foi Gravada!\r\n\r\n") +
                         reason,
                     QStringLiteral("Erro"), shell::MessageIcon::Error);
}

} // namespace zolt::corrections
