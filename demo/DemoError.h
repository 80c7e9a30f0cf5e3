/*
 * Error type for demo generation, inheriting every util::Error constructor.
 */
#pragma once

#include "util/Error.h"

namespace zolt::demo {

class DemoError : public util::Error
{
public:
    using util::Error::Error;
};

} // namespace zolt::demo
