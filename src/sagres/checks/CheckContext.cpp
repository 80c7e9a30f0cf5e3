/*
 * Implements the helpers the checks share: dialogs through the prompter, where a fixed answer
 * policy overrides the user's answer after the dialog has been shown, and the path of a report
 * from its frame to the sink.
 */
#include "sagres/checks/CheckContext.h"

#include "report/ReportClient.h"
#include "sagres/GenerationInputs.h"
#include "sagres/RunContext.h"
#include "sagres/RunPreparation.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckReport.h"
#include "sagres/checks/CheckReportSink.h"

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
    // Stops when the answer matches yesStops: Yes with yesStops true stops, and Yes with yesStops
    // false goes on; the policy then overrides either result.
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
    // Only without a fixed policy does the user's choice reach the check.
    return chosen;
}

report::ReportDocument CheckContext::reportFrame(const QString &title,
                                                 report::Orientation orientation) const
{
    // The client record is read from the lookup's database on every call.
    return CheckReport::frame(report::ReportClient::read(lookup.database()), title, orientation);
}

void CheckContext::showReport(const report::ReportDocument &document) const
{
    // Without a sink the report is dropped, and the month folder is not computed.
    if (reports)
        reports->show(document, monthFolder());
}

QString CheckContext::monthFolder() const
{
    return RunPreparation::monthFolder(inputs.basePath, run.period.monthText());
}

} // namespace zolt::sagres
