/*
 * Holds the pieces that the send-reference windows share. saveSendReferences writes a grid's
 * pending changes and shows one message for each outcome, and monthReferences builds the twelve
 * month references of a year.
 */
#include "corrections/SendReferenceSave.h"

#include "util/Error.h"

namespace zolt::corrections {

bool saveSendReferences(data::DataSet &rows, shell::Prompter &prompter,
                        const RowDescriber &describeRow)
{
    // With nothing pending, the success message is still shown and true is returned, so the user
    // sees the same result as a real save.
    if (!rows.hasPendingChanges()) {
        prompter.message(QStringLiteral("Informações Salvas Com Sucesso!"),
                         QStringLiteral("Atenção"), shell::MessageIcon::Information);
        return true;
    }
    data::DataSet::ApplyResult result;
    try {
        // Errors thrown by applyUpdates are reported with their text, and false is returned.
        result = rows.applyUpdates();
    } catch (const util::Error &error) {
        prompter.message(QStringLiteral("Não Foi Possível Salvar as Informações!\r\n\r\n") +
                             error.message(),
                         QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    // Refused rows are listed one per line, each named by describeRow from the key values that
    // applyUpdates recorded.
    if (!result.ok()) {
        QStringList lines;
        for (const data::DataSet::ApplyError &error : result.errors)
            lines << describeRow(error.key) + QStringLiteral(": ") + error.message.trimmed();
        prompter.message(
            QStringLiteral("Nenhuma Alteração Foi Salva, o Banco de Dados Recusou:\r\n\r\n") +
                lines.join(QStringLiteral("\r\n")),
            QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    prompter.message(QStringLiteral("Informações Salvas Com Sucesso!"), QStringLiteral("Atenção"),
                     shell::MessageIcon::Information);
    return true;
}

QStringList monthReferences(const QString &exerciseYear)
{
    QStringList references;
    for (int month = 1; month <= 12; ++month)
        references << QStringLiteral("%1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(exerciseYear);
    return references;
}

} // namespace zolt::corrections
