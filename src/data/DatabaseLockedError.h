#pragma once

#include "data/DatabaseError.h"

namespace zolt::data {

// The database is there but another process holds it (a stopped or wedged process, or an engine
// instance of another kind). Unlike other failures to open it, it does not mean "database
// missing": callers that test whether a database opens pass it on, so the user reads why.
class DatabaseLockedError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

} // namespace zolt::data
