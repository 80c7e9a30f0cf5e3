#pragma once

#include "corrections/CorrectionReport.h"
#include "shell/Prompter.h"

namespace zolt::corrections {

// The end of a correction as the user sees it: the success box with what changed, the same
// with the items left alone, or the failure with the row and the reason.
void showCorrectionDone(shell::Prompter &prompter, const CorrectionReport &report);
void showCorrectionFailed(shell::Prompter &prompter, const QString &reason);

} // namespace zolt::corrections
