/*
 * Maps each check number to the static function that performs it and runs those functions against
 * one CheckContext. The table is indexed by the number itself, so slot 0 stays empty and numbers 1
 * to 30 line up with First and Last. runRange walks a span through run(), halts at the first
 * verdict that does not go on, and keeps that number for stoppedAt().
 */
#include "sagres/checks/PreGenerationChecks.h"

#include "sagres/checks/BudgetChecks.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/DatabaseChecks.h"
#include "sagres/checks/InputChecks.h"
#include "sagres/checks/JournalChecks.h"
#include "sagres/checks/OpeningChecks.h"
#include "sagres/checks/PaymentChecks.h"
#include "sagres/checks/RegisterChecks.h"
#include "sagres/checks/UnitChecks.h"

#include <stdexcept>

namespace zolt::sagres {

namespace {

using Check = CheckVerdict (*)(const CheckContext &);

// Index = check number.
constexpr Check kChecks[PreGenerationChecks::Last + 1] = {
    nullptr,
    &InputChecks::yearWindow,            // 1
    &InputChecks::monthChosen,           // 2
    &InputChecks::closingMonths,         // 3
    &InputChecks::workingYear,           // 4
    &InputChecks::entityGiven,           // 5
    &InputChecks::outputFolder,          // 6
    &DatabaseChecks::structureVersion,   // 7
    &UnitChecks::januaryDuplicates,      // 8
    &InputChecks::accountantCpf,         // 9
    &InputChecks::managerCpf,            // 10
    &UnitChecks::carriedOverUnits,       // 11
    &UnitChecks::duplicates,             // 12
    &RegisterChecks::registers,          // 13
    &RegisterChecks::courtTables,        // 14
    &BudgetChecks::economicCategories,   // 15
    &PaymentChecks::authorizers,         // 16
    &PaymentChecks::apportionedPayments, // 17
    &PaymentChecks::apportionedAmounts,  // 18
    &RegisterChecks::entityType,         // 19
    &PaymentChecks::chequesPerOrder,     // 20
    &JournalChecks::complete,            // 21
    &BudgetChecks::carriedOverDates,     // 22
    &DatabaseChecks::relatedEntities,    // 23
    &BudgetChecks::balancedSources,      // 24
    &JournalChecks::closed,              // 25
    &JournalChecks::routineEntries,      // 26
    &BudgetChecks::dotations,            // 27
    &OpeningChecks::revenueRelationship, // 28
    &OpeningChecks::bankAccountTypes,    // 29
    &OpeningChecks::carriedOverUnits,    // 30
};

} // namespace

bool PreGenerationChecks::isWritten(int number)
{
    // The bounds test comes first, so the 31-slot array is never read outside its range.
    return number >= First && number <= Last && kChecks[number] != nullptr;
}

CheckVerdict PreGenerationChecks::run(int number)
{
    // Unlike isWritten, which answers false, run treats an unknown number as the caller's error.
    if (number < First || number > Last)
        throw std::out_of_range("no consistency check with that number");
    const Check check = kChecks[number];
    // An empty slot answers go, so an unwritten check never halts the run.
    return check ? check(m_context) : CheckVerdict::go();
}

CheckVerdict PreGenerationChecks::runRange(int first, int last)
{
    // Reset first, so a range that finishes, or is empty because first exceeds last, reports 0; if
    // a check throws, the exception passes out and stoppedAt stays 0.
    m_stoppedAt = 0;
    for (int number = first; number <= last; ++number) {
        const CheckVerdict verdict = run(number);
        if (!verdict.goesOn()) {
            // Example: in runRange(1, 30), if check 13 stops, stoppedAt() is 13 and checks 14 to
            // 30 are not run.
            m_stoppedAt = number;
            return verdict;
        }
    }
    return CheckVerdict::go();
}

} // namespace zolt::sagres
