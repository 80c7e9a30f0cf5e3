#pragma once

#include "corrections/CorrectionReport.h"
#include "corrections/OpeningUnitAnalysis.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <optional>

namespace zolt::corrections {

// The carried-over unit window's logic: lists the opening payables entries whose unit differs
// from the execution and those whose commitment the execution lacks; rewrites the units and
// deletes the balanced entries of missing commitments, everything in one transaction.
class CarriedOverUnitCorrection
{
public:
    using Result = OpeningUnitAnalysis::Result;

    CarriedOverUnitCorrection(const QSqlDatabase &db, shell::Prompter &prompter);

    // "Analisar Restos *". Returns true when the not-found tab is to be shown.
    bool analyse();
    const Result &result() const { return m_result; }

    // "&Executar Correção": asks about each list, corrects in one transaction, tells what
    // changed and analyses again. Nothing when there was nothing to do, both answers were No
    // or the correction failed (then nothing was kept).
    std::optional<CorrectionReport> correct();

    // The correction itself. Units: the execution's unit on the opening rows (IE 1) of the
    // commitment of the same entity, year and number that carry the old unit. Missing
    // commitments marked for deletion: their rows of IE 1 or 16 on 63, and on 53 when those
    // net to zero as well (otherwise they stay and are reported). Throws CorrectionError naming
    // the commitment when the database refuses a row.
    static CorrectionReport apply(const QSqlDatabase &db, const Result &result, bool units,
                                  bool deletions);

    static QString unitKind() { return QStringLiteral("Unidade orçamentária dos restos (CODLO)"); }
    static QString deleted63Kind()
    {
        return QStringLiteral("Lançamentos de restos não encontrados (contas 63)");
    }
    static QString deleted53Kind()
    {
        return QStringLiteral("Lançamentos de restos não encontrados (contas 53)");
    }

private:
    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
    Result m_result;
};

} // namespace zolt::corrections
