#pragma once

#include "util/ConversionError.h"

namespace zolt::config {

// The configuration's conversion failures are the project's one ConversionError.
using ConversionError = util::ConversionError;

} // namespace zolt::config
