#pragma once

#include "util/Error.h"

namespace zolt::data {

// A database operation that failed, with a message for the user (Portuguese) that never
// carries the account's password.
class DatabaseError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::data
