#pragma once

#include "corrections/CorrectionReport.h"
#include "corrections/OpeningBankTypeAnalysis.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <optional>

namespace zolt::corrections {

// The bank account type window's logic: lists the opening bank entries whose type differs
// from the register and rewrites them, all in one transaction.
class BankAccountTypeCorrection
{
public:
    using Difference = OpeningBankTypeAnalysis::Difference;

    BankAccountTypeCorrection(const QSqlDatabase &db, shell::Prompter &prompter);

    // "Analisar Contas *".
    void analyse();
    const QList<Difference> &differences() const { return m_differences; }

    // "&Executar Correção". Returns what changed, or nothing when there was nothing to do or
    // the correction failed (then nothing was kept and the user was told which row failed).
    std::optional<CorrectionReport> correct();

    // Writes the register's type on the opening rows of every difference, in one transaction;
    // the old type is matched as stored, so rows without a type are corrected too. Throws
    // CorrectionError naming the account when the database refuses a row.
    static CorrectionReport apply(const QSqlDatabase &db, const QList<Difference> &differences);
    static QString describe(const Difference &d);
    static QString kindText() { return QStringLiteral("Tipo de conta bancária (CONTA_TIPO)"); }

private:
    void noneListed();

    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    QList<Difference> m_differences;
};

} // namespace zolt::corrections
