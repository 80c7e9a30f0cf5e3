#pragma once

#include "util/Error.h"

namespace zolt::corrections {

// A correction that the database refused. The message names the row (account, commitment) and
// gives the database's reason; nothing of the correction was kept.
class CorrectionError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::corrections
