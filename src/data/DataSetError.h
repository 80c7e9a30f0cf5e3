#pragma once

#include "util/Error.h"

namespace zolt::data {

// A misuse of a dataset or a value it refuses (unknown field, text too long, a number that does
// not fit), with a message for the user in Portuguese.
class DataSetError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::data
