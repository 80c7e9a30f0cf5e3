#pragma once

#include "report/ReportDocument.h"
#include "sagres/checks/CheckVerdict.h"
#include "shell/Prompter.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zolt::sagres {

class CheckReportSink;
class CourtTables;
class ErrorLog;
class SuiteLookup;
struct GenerationEnvironment;
struct GenerationInputs;
struct RunContext;

// What the pre-generation checks work with: the user's inputs, the run values computed so
// far, the suite database, the user, the error log and the court's tables.
struct CheckContext
{
    const GenerationInputs &inputs;
    const GenerationEnvironment &environment;
    RunContext &run;
    SuiteLookup &lookup;
    shell::Prompter &prompter;
    ErrorLog &log;
    CourtTables &courtTables;
    CheckReportSink *reports = nullptr; // none: the reports are not shown
    // The duplicated budget unit codes, once listed in this run (checks 8 and 12 share them).
    mutable std::optional<QStringList> duplicatedUnitCodes = std::nullopt;

    // The title of the messages that stop the run over a data problem.
    static QString stopTitle() { return QStringLiteral("Lançamento interrompido!!!"); }
    static QString attentionTitle() { return QStringLiteral("Atenção"); }

    // Shows a message after which the run stops.
    CheckVerdict stopBox(const QString &text, const QString &title, shell::MessageIcon icon,
                         InputField focus = InputField::None) const;

    // A check's Yes/No question; yesStops tells which answer ends the run ("Deseja
    // interromper?" or "Deseja gerar mesmo assim?"). With a fixed answer policy the question
    // is still shown, and the policy decides.
    CheckVerdict askToStop(const QString &text, const QString &title, shell::MessageIcon icon,
                           bool yesStops) const;

    // A check's dialog with buttons; returns the button chosen (-1: closed). With a fixed
    // answer policy the dialog is still shown and the policy's answer is returned instead:
    // stopAnswer or continueAnswer.
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               int stopAnswer, int continueAnswer) const;

    // A report of a check: its frame carries the client record's header; showReport() hands
    // it to the sink with the run's month folder.
    report::ReportDocument
    reportFrame(const QString &title,
                report::Orientation orientation = report::Orientation::Portrait) const;
    void showReport(const report::ReportDocument &document) const;
    // The month's output folder of the run (where the command-line tool writes reports).
    QString monthFolder() const;
};

} // namespace zolt::sagres
