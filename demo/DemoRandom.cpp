/*
 * Implements the seeded sequence and derives bounded, ranged and percentage draws from next().
 */
#include "demo/DemoRandom.h"

namespace zolt::demo {

DemoRandom::DemoRandom(quint64 seed) : m_state(seed) {}

quint64 DemoRandom::next()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 DemoRandom::below(quint64 bound)
{
    // Rejection keeps every value equally likely, so the demo's proportions are what they say.
    const quint64 limit = ~quint64(0) - (~quint64(0) % bound);
    // For bound 10, limit is 2^64 − 6, a multiple of 10, so the six highest values are drawn
    // again.
    quint64 value = next();
    while (value >= limit)
        value = next();
    return value % bound;
}

qint64 DemoRandom::range(qint64 low, qint64 high)
{
    // range(1, 6) is 1 plus below(6), which gives 1 to 6.
    return low + qint64(below(quint64(high - low) + 1));
}

bool DemoRandom::chance(int percent)
{
    return below(100) < quint64(percent);
}

DemoRandom DemoRandom::fork(quint64 salt)
{
    // Advances this source by one draw to seed the new one.
    return DemoRandom(next() ^ (salt * 0xD1B54A32D192ED03ULL));
}

} // namespace zolt::demo
