/*
 * Drives the bank account type correction. analyse() asks OpeningBankTypeAnalysis for the journal
 * accounts whose type disagrees with the register and keeps them in m_differences. correct() hands
 * that list to apply(), which rewrites CONTA_TIPO group by group inside one TransactionGuard.
 * Every outcome reaches the user through the Prompter, either directly or through
 * showCorrectionDone/showCorrectionFailed. correct() depends on an earlier analyse(); until then
 * the list is empty and the user is only told that nothing is listed.
 */
#include "corrections/BankAccountTypeCorrection.h"

#include "corrections/CorrectionError.h"
#include "corrections/CorrectionMessages.h"
#include "corrections/CorrectionSql.h"
#include "data/DatabaseError.h"
#include "data/TransactionGuard.h"

namespace zolt::corrections {

BankAccountTypeCorrection::BankAccountTypeCorrection(const QSqlDatabase &db,
                                                     shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

void BankAccountTypeCorrection::noneListed()
{
    m_prompter.message(QStringLiteral("Nenhuma Conta Bancária Listada para Correção!"),
                       QStringLiteral("Atenção"), shell::MessageIcon::Information);
}

void BankAccountTypeCorrection::analyse()
{
    m_differences = OpeningBankTypeAnalysis::analyse(m_db);
    // An empty result stops here, so the success box appears only when there is something to look
    // at.
    if (m_differences.isEmpty()) {
        noneListed();
        return;
    }
    m_prompter.message(QStringLiteral("Analise Concluída com Sucesso, Veja as Diferênças!"),
                       QStringLiteral("Atenção"), shell::MessageIcon::Information);
}

std::optional<CorrectionReport> BankAccountTypeCorrection::correct()
{
    if (m_differences.isEmpty()) {
        noneListed();
        return std::nullopt;
    }
    std::optional<CorrectionReport> report;
    try {
        // apply throws a CorrectionError, which is a util::Error, for a refused row or a failed
        // commit. The catch shows the failure box and leaves m_differences as it was, so the same
        // list can be tried again.
        report = apply(m_db, m_differences);
    } catch (const util::Error &error) {
        showCorrectionFailed(m_prompter, error.message());
        return std::nullopt;
    }
    showCorrectionDone(m_prompter, *report);
    // Reading directly rather than through analyse() refreshes the list without a second message
    // box. Rows that still differ stay listed, such as those with a blank register type.
    m_differences = OpeningBankTypeAnalysis::analyse(m_db);
    return report;
}

QString BankAccountTypeCorrection::describe(const Difference &d)
{
    return QStringLiteral("Entidade %1, Banco %2, Agência %3, Conta %4")
        .arg(d.ug)
        .arg(d.banco, d.agencia, d.conta);
}

CorrectionReport BankAccountTypeCorrection::apply(const QSqlDatabase &db,
                                                  const QList<Difference> &differences)
{
    CorrectionReport report;
    // Registering the kind with zero rows gives it a report line even when no row changes.
    report.addUpdated(kindText(), 0);
    data::TransactionGuard transaction(db);
    for (const Difference &d : differences) {
        // A blank CLASSPI cannot be written as a type, so the account is reported and skipped
        // instead of being set to empty.
        if (d.tipo.isEmpty()) {
            report.addNotCorrected(describe(d) +
                                   QStringLiteral(": conta sem tipo (CLASSPI) no cadastro"));
            continue;
        }
        int rows = 0;
        try {
            // The WHERE repeats the values as read by the analysis, and IS NOT DISTINCT FROM lets
            // a null CONTA_TIPO match too. For example, a group read with null is updated only
            // while it is still null; otherwise rows stays 0.
            rows = executeStatement(
                db,
                QStringLiteral("UPDATE CONDIA_TCE SET CONTA_TIPO = ? WHERE IE = 1 AND UG = ? AND "
                               "BANCO = ? AND AGENCIA = ? AND CONTA_XML = ? AND DVCONTA_XML = ? "
                               "AND CONTA_TIPO IS NOT DISTINCT FROM ?"),
                {d.tipo, d.ug, d.banco, d.agencia, d.contaXml, d.dvConta, d.contaTipo});
        } catch (const data::DatabaseError &error) {
            // Rethrowing leaves the transaction uncommitted. The message starts with the account
            // label, e.g. "Entidade 1, Banco 001, ...: " followed by the engine's reason.
            throw CorrectionError(describe(d) + QStringLiteral(": ") + error.message());
        }
        if (rows == 0)
            report.addNotCorrected(describe(d) +
                                   QStringLiteral(": lançamentos alterados por outro usuário"));
        report.addUpdated(kindText(), rows);
    }
    try {
        // Only a failure of the commit itself reaches this point after all the statements; it is
        // also turned into a CorrectionError.
        transaction.commit();
    } catch (const data::DatabaseError &error) {
        throw CorrectionError(error.message());
    }
    return report;
}

} // namespace zolt::corrections
