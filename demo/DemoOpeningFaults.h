#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zolt::demo {

// Faults of the opening entries of a demo workspace's journal, for the corrections of bank
// account types and of carried-over units to find and mend:
// - the account class of account 62001-8 changed in the register after the opening;
// - the opening entries of account 62450-1 (class 2) without an account type;
// - the opening entries of one carried-over commitment under another budget unit;
// - two commitments in the opening entries that the execution does not have: one whose
//   entries were reversed (it nets to zero and may be deleted), one still open.
struct DemoOpeningFaults
{
    QString changedClassAccount;
    QString nullTypeAccount;
    QString unitCommitment;   // NDOC
    QString unitWas;          // its unit in the execution
    QString unitNow;          // its unit in the journal after the fault
    QString zeroCommitment;   // not found, nets to zero
    QString openCommitment;   // not found, does not net to zero
    QStringList descriptions; // one line per fault, for the demo's summary

    // Applies the faults in one transaction to the suite database of a demo workspace (made
    // for the given exercise year). Throws data::DatabaseError when the database refuses.
    static DemoOpeningFaults apply(const QSqlDatabase &db, int year);
};

} // namespace zolt::demo
