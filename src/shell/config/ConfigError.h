#pragma once

#include "util/Error.h"

namespace zolt::config {

// Something in the suite's configuration stops the current action. The message is for the
// user, in Portuguese, and is shown as it is.
class ConfigError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::config
