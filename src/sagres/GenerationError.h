#pragma once

#include "util/Error.h"

namespace zolt::sagres {

// A failure that stops a SAGRES document (a file that cannot be written, a broken document
// structure). The message is in Portuguese and can be shown to the user as it is.
class GenerationError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::sagres
