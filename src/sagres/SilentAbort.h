#pragma once

#include <exception>

namespace zolt::sagres {

// Raised when the user pressed "Cancelar": the run stops without a message of its own, and the
// document being built is discarded. The run driver catches it and tells the user once.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "generation cancelled by the user"; }
};

} // namespace zolt::sagres
