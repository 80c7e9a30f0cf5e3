#pragma once

#include "annexes/AnnexPeriod.h"

#include <QString>

namespace zolt::annexes {

// What the annex window (or the command line) chose: the month, the entity ("00" the
// consolidated one), an application link filter, and the answers to the annexes' own questions.
struct AnnexSelection
{
    AnnexPeriod period;
    QString CodEmp = QStringLiteral("00");
    QString linkGroup; // VGRUPO, trimmed
    QString linkCode;  // VCODIGO, trimmed
    QString account;   // annex I: one bank account, empty for all
    // Annex II: its own month (the window's by default), and the filter option: 0 one unit or
    // sector (unitCode), 1 the entity's units.
    int warehouseOption = 1;
    QString unitCode;
    QString unitName;
    // Annex VII: the cash accounts only ("Só caixas"), and without the discount movements.
    bool cashOnly = false;
    bool hideDiscounts = false;
    // Annex VIII: without the cancellation commitments (negative amounts).
    bool hideCancellations = false;
    // Annex IX: the payment types ticked ("ORÇAMENTÁRIA", "EXTRA-ORÇAMENTÁRIA").
    bool budget = true;
    bool extraBudget = false;
    // Annex XII: the extra-budget payables of plan 3211 as well, whatever their year.
    bool allYears = false;

    bool consolidated() const { return CodEmp == QLatin1String("00"); }
    int entity() const { return CodEmp.toInt(); }
    bool linkFiltered() const { return !linkGroup.isEmpty() || !linkCode.isEmpty(); }
};

} // namespace zolt::annexes
