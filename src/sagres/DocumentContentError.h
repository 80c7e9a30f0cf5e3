#pragma once

#include "sagres/GenerationError.h"

namespace zolt::sagres {

// A value or a structure the document cannot hold (a character XML refuses, an element left
// open): unlike a failed write, it comes from one record, which the layout runner names.
class DocumentContentError : public GenerationError
{
public:
    using GenerationError::GenerationError;
};

} // namespace zolt::sagres
