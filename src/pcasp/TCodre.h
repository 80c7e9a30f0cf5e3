#pragma once

#include "pcasp/TPCASPUF.h"

#include <QString>

namespace zolt::pcasp {

// A revenue code as typed in the suite, dots allowed.
class TCodre
{
public:
    explicit TCodre(const QString &value) : codre(value) {}

    QString codre;

    // Without dots and cut to the state's revenue-code size (a shorter code stays as it is).
    QString ToString(TPCASPUF uf) const;
};

} // namespace zolt::pcasp
