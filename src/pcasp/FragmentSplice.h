#pragma once

#include "pcasp/IPCASP.h"
#include "pcasp/PCASPError.h"

namespace zolt::pcasp {

// The plan in force has no fragment for a kind and mode that a query needs.
class MissingFragmentError : public PCASPError
{
public:
    using PCASPError::PCASPError;
};

// The "S" or "G" text of an account-detail kind, ready to be spliced into a query. Splicing an
// absent fragment would only give an invalid query that fails later with a database message
// naming nothing the user can act on, so this throws MissingFragmentError instead.
QString requireFragment(const IPCASP &engine, int tipo, const QString &modo);

} // namespace zolt::pcasp
