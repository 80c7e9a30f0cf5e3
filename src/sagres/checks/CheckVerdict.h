#pragma once

#include "sagres/GenerationInputs.h"

namespace zolt::sagres {

// What a pre-generation check decided. Stop ends the run through its end (with its closing
// message); Refuse ends the click before anything was done, without it.
struct CheckVerdict
{
    enum Kind { Go, Stop, Refuse };

    Kind kind = Go;
    InputField focus = InputField::None; // the input the window gives the focus to

    static CheckVerdict go() { return {}; }
    static CheckVerdict stop(InputField focus = InputField::None) { return {Stop, focus}; }
    static CheckVerdict refuse() { return {Refuse, InputField::None}; }
    bool goesOn() const { return kind == Go; }
};

} // namespace zolt::sagres
