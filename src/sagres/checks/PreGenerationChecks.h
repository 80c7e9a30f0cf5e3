#pragma once

#include "sagres/checks/CheckVerdict.h"

namespace zolt::sagres {

struct CheckContext;

// The consistency checks of a run, by their number in the run's fixed order (1 to 30). The run
// calls each number in its place; a number whose check is not written yet lets the run go on
// without a word.
class PreGenerationChecks
{
public:
    static constexpr int First = 1;
    static constexpr int Last = 30;

    explicit PreGenerationChecks(CheckContext &context) : m_context(context) {}

    CheckVerdict run(int number);
    // Runs first..last in order and returns the first verdict that does not go on.
    CheckVerdict runRange(int first, int last);
    // The number of the check that stopped the last runRange(); 0 when none did.
    int stoppedAt() const { return m_stoppedAt; }

    // Whether the check of that number is in place.
    static bool isWritten(int number);

private:
    CheckContext &m_context;
    int m_stoppedAt = 0;
};

} // namespace zolt::sagres
