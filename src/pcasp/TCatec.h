#pragma once

#include "pcasp/TPCASPUF.h"

#include <QString>

namespace zolt::pcasp {

// An expense economic category ("3.3.90.39.01") split into its six parts.
class TCatec
{
public:
    explicit TCatec(const QString &value);

    QString categoria;
    QString grupo;
    QString modalidade;
    QString elemento;
    QString desdobro;
    QString subdesdobro;

    // Dotted form; desdobro and subdesdobro only when present.
    QString ToString() const;
    // Digits only, as the state's expense table keys it: a missing sub-detail becomes the
    // state's default zeros.
    QString ToString(TPCASPUF uf) const;
};

} // namespace zolt::pcasp
