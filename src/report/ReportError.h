#pragma once

#include "util/Error.h"

namespace zolt::report {

// A report that could not be written; the message is for the user.
class ReportError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::report
