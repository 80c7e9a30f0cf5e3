#pragma once

#include "sagres/checks/CheckVerdict.h"

#include <QList>
#include <QVariantMap>

namespace zolt::sagres {

struct CheckContext;

// The checks of the budget against its execution: economic categories related to the court's,
// carried-over payables dated in the past, revenue and expense balanced by source (court rule
// 1.5.1) and the dotations of the budget and of the execution alike.
class BudgetChecks
{
public:
    static CheckVerdict economicCategories(const CheckContext &c); // 15
    static CheckVerdict carriedOverDates(const CheckContext &c);   // 22
    static CheckVerdict balancedSources(const CheckContext &c);    // 24
    static CheckVerdict dotations(const CheckContext &c);          // 27

    // The rows of check 27 from the dotations whose budget differs: characteristics that differ
    // (types 1 to 6), then the dotation amounts (7: different value, 8: not in the budget), each
    // list by type, entity and dotation.
    static QList<QVariantMap> differentCharacteristics(const QList<QVariantMap> &dotations);
    static QList<QVariantMap> differentAmounts(const QList<QVariantMap> &dotations);
};

} // namespace zolt::sagres
