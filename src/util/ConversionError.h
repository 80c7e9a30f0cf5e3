#pragma once

#include "util/Error.h"

namespace zolt::util {

// A text or number that does not convert to what a routine needs (an integer above the 32-bit
// range, a negative month). It is not a data problem to log: it reaches the exception handler,
// which shows it as an invalid date or number.
class ConversionError : public Error
{
public:
    using Error::Error;
};

} // namespace zolt::util
