/*
 * Applies the carried-over commitment correction that OpeningUnitAnalysis finds. Units that differ
 * from the execution are rewritten on the opening rows, and the 63 and 53 rows of commitments
 * missing from the execution are deleted when their balances net to zero. analyse() stores the
 * Result and tells the user which lists are non-empty. correct() asks one question per non-empty
 * list, then apply() runs the chosen parts in one TransactionGuard, units first and deletions
 * second. After a successful correction the analysis runs again, so the stored Result matches the
 * database.
 */
#include "corrections/CarriedOverUnitCorrection.h"

#include "corrections/CorrectionError.h"
#include "corrections/CorrectionMessages.h"
#include "corrections/CorrectionSql.h"
#include "data/DatabaseError.h"
#include "data/TransactionGuard.h"

#include <QSet>

namespace zolt::corrections {

namespace {

const QString kAttention = QStringLiteral("Atenção");

// Builds the label used in every not-corrected line and error; a null entity prints as "(nula)",
// e.g. "Empenho 15/2023, Entidade 2, Unidade 0301".
QString describe(const QVariant &entity, const QString &number, const QVariant &year,
                 const QString &unit)
{
    return QStringLiteral("Empenho %1/%2, Entidade %3, Unidade %4")
        .arg(number, year.toString(),
             entity.isNull() ? QStringLiteral("(nula)") : entity.toString(), unit);
}

// Executes one bound statement and returns the affected row count. A DatabaseError is rethrown as
// CorrectionError with the row label in front of the engine's reason, so the failure box names the
// commitment.
int run(const QSqlDatabase &db, const QString &sql, const QVariantList &binds, const QString &row)
{
    try {
        return executeStatement(db, sql, binds);
    } catch (const data::DatabaseError &error) {
        throw CorrectionError(row + QStringLiteral(": ") + error.message());
    }
}

// Decides whether the 53 rows may go. An empty balance means the commitment has no 53 rows, so the
// delete touches nothing. Otherwise the text must parse and equal zero: "0.00" passes, while
// "-12.50" or unparsable text does not.
bool netsZero(const QString &balance)
{
    if (balance.isEmpty())
        return true; // no rows there
    bool ok = false;
    return balance.toDouble(&ok) == 0.0 && ok;
}

void correctUnits(const QSqlDatabase &db, const OpeningUnitAnalysis::Result &result,
                  CorrectionReport &report)
{
    const QString kind = CarriedOverUnitCorrection::unitKind();
    report.addUpdated(kind, 0);
    for (const OpeningUnitAnalysis::Difference &d : result.differences) {
        const QString row = describe(d.ug, d.empenho, d.ano, d.journalCodlo);
        // An empty execution unit (the commitment appears in the execution without a unit) leaves
        // nothing to write, so the row is reported instead.
        if (d.codlo.isEmpty()) {
            report.addNotCorrected(row + QStringLiteral(": empenho sem unidade na execução"));
            continue;
        }
        // The entity is part of the condition: another entity may have a commitment of the
        // same year, number and unit.
        const int rows =
            run(db,
                QStringLiteral("UPDATE CONDIA_TCE SET CODLO = ? WHERE IE = 1 AND UG = ? "
                               "AND ANO_DOC = ? AND NDOC = ? AND CODLO = ?"),
                {d.codlo, d.ug, d.ano, d.empenho, d.journalCodlo}, row);
        // Zero rows means the journal no longer carries the analysed unit for this commitment,
        // that is, it changed after analyse().
        if (rows == 0)
            report.addNotCorrected(row +
                                   QStringLiteral(": lançamentos alterados por outro usuário"));
        report.addUpdated(kind, rows);
    }
}

void deleteMissing(const QSqlDatabase &db, const OpeningUnitAnalysis::Result &result,
                   CorrectionReport &report)
{
    // Registering the 63 kind up front gives it a report line even when nothing is deleted; the 53
    // kind appears only once a 53 delete runs.
    report.addDeleted(CarriedOverUnitCorrection::deleted63Kind(), 0);
    // The deletes act per commitment, but notFound holds one entry per journal unit. Without this
    // set, a commitment with two units would be deleted twice, and the second pass would count 0.
    QSet<QString> done;
    for (const OpeningUnitAnalysis::NotFound &nf : result.notFound) {
        const QString row = describe(nf.empresa, nf.empenho, nf.ano, nf.codlo);
        // deletable is false for a null entity or a 63 balance that is not zero; such rows are
        // only reported.
        if (!nf.deletable) {
            report.addNotCorrected(row + QStringLiteral(": não encontrado na execução e saldo "
                                                        "diferente de zero, mantido"));
            continue;
        }
        const QString key = nf.empresa.toString() + QLatin1Char('|') + nf.ano.toString() +
                            QLatin1Char('|') + nf.empenho;
        if (done.contains(key))
            continue;
        done.insert(key);
        const QVariantList binds{nf.empresa, nf.ano, nf.empenho};
        // The 63 rows are deleted first, whatever the 53 balance turns out to be.
        report.addDeleted(CarriedOverUnitCorrection::deleted63Kind(),
                          run(db,
                              QStringLiteral("DELETE FROM CONDIA_TCE WHERE IE IN (1, 16) AND BALCO "
                                             "LIKE '63%' AND UG = ? AND ANO_DOC = ? AND NDOC = ?"),
                              binds, row));
        // The 53 side of the same entries would otherwise keep the commitment in the opening
        // entries; it goes only when it is balanced too.
        if (!netsZero(nf.balance53)) {
            // The 63 rows stay deleted in the same transaction; only the 53 side is kept and
            // reported with its balance.
            report.addNotCorrected(row + QStringLiteral(": lançamentos das contas 53 com saldo %1 "
                                                        "mantidos")
                                             .arg(nf.balance53));
            continue;
        }
        report.addDeleted(CarriedOverUnitCorrection::deleted53Kind(),
                          run(db,
                              QStringLiteral("DELETE FROM CONDIA_TCE WHERE IE IN (1, 16) AND BALCO "
                                             "LIKE '53%' AND UG = ? AND ANO_DOC = ? AND NDOC = ?"),
                              binds, row));
    }
}

} // namespace

CarriedOverUnitCorrection::CarriedOverUnitCorrection(const QSqlDatabase &db,
                                                     shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

// Each non-empty list gets its own message, and the success message appears only when both lists
// are empty. The return value says whether any not-found entries exist.
bool CarriedOverUnitCorrection::analyse()
{
    m_result = OpeningUnitAnalysis::analyse(m_db);
    if (!m_result.differences.isEmpty())
        m_prompter.message(QStringLiteral("Foram Encontrados Empenhos de RP com diferença de "
                                          "Unidade Orçamentária!"),
                           kAttention, shell::MessageIcon::Information);
    if (!m_result.notFound.isEmpty())
        m_prompter.message(QStringLiteral("Foram Encontrados Empenhos de RP que não Constam na "
                                          "Execução, verifique a possibilidade de Exclusão!"),
                           kAttention, shell::MessageIcon::Information);
    if (m_result.isEmpty())
        m_prompter.message(QStringLiteral("Analise Concluída com Sucesso! Não existem problemas!"),
                           kAttention, shell::MessageIcon::Information);
    return !m_result.notFound.isEmpty();
}

std::optional<CorrectionReport> CarriedOverUnitCorrection::correct()
{
    if (m_result.isEmpty()) {
        m_prompter.message(QStringLiteral("Não Existem Correções para Fazer!"), kAttention,
                           shell::MessageIcon::Information);
        return std::nullopt;
    }
    // Short-circuit evaluation skips the prompt for an empty list. Each question is asked
    // regardless of the answer to the other.
    const bool units =
        !m_result.differences.isEmpty() &&
        m_prompter.ask(QStringLiteral("Deseja Corrigir os Empenhos com Diferença de Unidade "
                                      "Orçamentária?"),
                       kAttention);
    const bool deletions =
        !m_result.notFound.isEmpty() &&
        m_prompter.ask(QStringLiteral("Deseja Corrigir e Apagar os Lançamentos de Empenhos que não "
                                      "existem na Execução e tem Saldo Zerado?"),
                       kAttention);
    // Two No answers, or one No with the other list empty, end here without any message.
    if (!units && !deletions)
        return std::nullopt;
    std::optional<CorrectionReport> report;
    try {
        report = apply(m_db, m_result, units, deletions);
    } catch (const util::Error &error) {
        showCorrectionFailed(m_prompter, error.message());
        return std::nullopt;
    }
    showCorrectionDone(m_prompter, *report);
    // analyse() reads the database again and repeats its messages, so the user sees what is still
    // left.
    analyse();
    return report;
}

CorrectionReport CarriedOverUnitCorrection::apply(const QSqlDatabase &db, const Result &result,
                                                  bool units, bool deletions)
{
    CorrectionReport report;
    // One transaction covers both parts. A CorrectionError from either helper propagates before
    // the commit, so units and deletions stay uncommitted together.
    data::TransactionGuard transaction(db);
    if (units)
        correctUnits(db, result, report);
    if (deletions)
        deleteMissing(db, result, report);
    try {
        transaction.commit();
    } catch (const data::DatabaseError &error) {
        throw CorrectionError(error.message());
    }
    return report;
}

} // namespace zolt::corrections
