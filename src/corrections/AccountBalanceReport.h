#pragma once

#include "corrections/AccountBalanceCheck.h"
#include "report/ReportDocument.h"

namespace zolt::corrections {

// The printed list of the balance window: one line per period and account, then the total.
report::ReportDocument accountBalanceReport(const QList<AccountBalanceCheck::Row> &rows,
                                            const QString &accountTitle, const QString &clientName);

} // namespace zolt::corrections
