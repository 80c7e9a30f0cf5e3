/*
 * Turns prompter dialogs into check verdicts. A message box always stops at the given field. A
 * yes/no question stops or goes on by its answer, and a button choice returns the chosen index.
 * For the question and the choice, the inputs' answer policy, when it is Stop or Continue,
 * replaces whatever was answered.
 */
#include "sagres/CheckContext.h"

#include "sagres/GenerationInputs.h"

namespace zolt::sagres {

CheckVerdict CheckContext::stopBox(const QString &text, const QString &title,
                                   shell::MessageIcon icon, InputField focus) const
{
    prompter.message(text, title, icon);
    return CheckVerdict::stop(focus);
}

CheckVerdict CheckContext::askToStop(const QString &text, const QString &title,
                                     shell::MessageIcon icon, bool yesStops) const
{
    const bool yes = prompter.ask(text, title, icon);
    // Stops when the answer equals yesStops: with yesStops false, a No stops the check and a Yes
    // lets it go on.
    bool stops = yesStops == yes;
    if (inputs.answers == QuestionPolicy::Stop)
        stops = true;
    else if (inputs.answers == QuestionPolicy::Continue)
        stops = false;
    return stops ? CheckVerdict::stop() : CheckVerdict::go();
}

int CheckContext::choose(const QString &text, const QString &title, const QStringList &buttons,
                         int stopAnswer, int continueAnswer) const
{
    const int chosen = prompter.choose(text, title, buttons, shell::MessageIcon::Question);
    if (inputs.answers == QuestionPolicy::Stop)
        return stopAnswer;
    if (inputs.answers == QuestionPolicy::Continue)
        return continueAnswer;
    return chosen;
}

} // namespace zolt::sagres
