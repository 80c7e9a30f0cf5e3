#pragma once

#include <QList>
#include <QtGlobal>

namespace zolt::demo {

// A small deterministic random source (splitmix64). The demo must come out byte for byte the
// same for a seed on every machine, so it does not use the standard distributions, whose
// results differ between standard libraries.
class DemoRandom
{
public:
    explicit DemoRandom(quint64 seed);

    quint64 next();
    // A number in [0, bound); bound must be positive.
    quint64 below(quint64 bound);
    // A number in [low, high], both included.
    qint64 range(qint64 low, qint64 high);
    // True with the given chance in percent.
    bool chance(int percent);
    // A new source whose sequence does not depend on how much this one is used later.
    DemoRandom fork(quint64 salt);

    template <typename T> const T &pick(const QList<T> &list)
    {
        return list.at(qsizetype(below(quint64(list.size()))));
    }

private:
    quint64 m_state;
};

} // namespace zolt::demo
