#pragma once

#include "util/Error.h"

namespace zolt::annexes {

// An annex that cannot be produced as asked (no month, an unknown entity or account, a folder
// or PDF that cannot be written); the message says what to fix.
class AnnexError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::annexes
