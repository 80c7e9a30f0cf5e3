#pragma once

#include "sagres/checks/CheckVerdict.h"

#include <QStringList>

namespace zolt::sagres {

struct CheckContext;

// The checks of the period's payments: one payment authorizer per unit, payments apportioned
// to their commitments and the apportionment equal to what was paid, one cheque per payment
// order parcel.
class PaymentChecks
{
public:
    static CheckVerdict authorizers(const CheckContext &c);         // 16
    static CheckVerdict apportionedPayments(const CheckContext &c); // 17
    static CheckVerdict apportionedAmounts(const CheckContext &c);  // 18
    static CheckVerdict chequesPerOrder(const CheckContext &c);     // 20

    // The "DIARIO TCE" dialog: its title and buttons. "&Vou efetuar!" (0) stops; "&Já
    // efetuei!" (1) points at the first record and stops; closing the window goes on.
    static QString journalDialogTitle() { return QStringLiteral("DIARIO TCE"); }
    static QStringList journalDialogButtons();
};

} // namespace zolt::sagres
