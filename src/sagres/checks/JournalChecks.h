#pragma once

#include "sagres/checks/CheckVerdict.h"

#include <QDate>

namespace zolt::sagres {

struct CheckContext;

// The checks of the court's journal (CONDIA_TCE) for the period: complete up to its last
// month, closed for December and the closing months, every routine entry identified.
class JournalChecks
{
public:
    static CheckVerdict complete(const CheckContext &c);       // 21
    static CheckVerdict closed(const CheckContext &c);         // 25
    static CheckVerdict routineEntries(const CheckContext &c); // 26

    // Whether a journal whose last entry is lastEntry covers a period ending in periodMonth
    // (1 to 14; 13 and 14 count as December). Only months are compared; an empty journal
    // covers nothing.
    static bool covers(const QDate &lastEntry, int periodMonth);
    // The entry-type condition of the routine entries of a month.
    static QString entryTypeCondition(int month);
};

} // namespace zolt::sagres
