#pragma once

#include "corrections/AccountBalanceCheck.h"
#include "report/ReportClient.h"
#include "report/ReportDocument.h"

namespace zolt::corrections {

// What the printed list's header says: whose it is and what was asked.
struct AccountBalanceHeading
{
    report::ReportClient client; // the client record: name, address, CNPJ
    QString account;             // the account code as typed
    QString accountTitle;
    QString entity; // "N - NOME", or empty for every entity
    QString unit;   // the managing unit asked for, if any
    bool consolidated = false;
};

// The printed list of the balance window: one line per period and account, then the total.
report::ReportDocument accountBalanceReport(const QList<AccountBalanceCheck::Row> &rows,
                                            const AccountBalanceHeading &heading);

} // namespace zolt::corrections
