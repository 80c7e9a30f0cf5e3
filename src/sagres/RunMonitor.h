#pragma once

#include <QString>

namespace zolt::sagres {

// What a run shows while it works: the title of the layout being built, the record progress of
// that layout, the layouts done, and a chance for the window to handle input (so that
// "Cancelar" is seen). The window, the command-line tool and the tests implement what they
// need; record progress and processEvents() arrive throttled.
class RunMonitor
{
public:
    virtual ~RunMonitor() = default;
    // The error log was emptied for this run: the error panel of the last one goes away.
    virtual void errorLogReset() {}
    // The documents are about to be built in layouts steps (the overall progress bar).
    virtual void runStarted(int layouts) { (void)layouts; }
    // The run is over, however it ended: progress bars back to zero, title cleared.
    virtual void runEnded() {}
    virtual void layoutTitle(const QString &title) { (void)title; }
    // total 0: the count is not known beforehand (the records are read as they are written).
    virtual void recordsStarted(int total) { (void)total; }
    virtual void recordsDone(int done) { (void)done; }
    virtual void layoutDone() {}
    virtual void processEvents() {}
    // A window that must stay live while a statement runs (so that "Cancelar" is seen inside a
    // long query): the run's statements then run on a thread of their own (StatementThread).
    virtual bool keepsResponsive() const { return false; }
    // Called every few hundredths of a second while such a statement runs; the window handles
    // its input here, but nothing that would reach the run's database.
    virtual void statementPending() { processEvents(); }
};

} // namespace zolt::sagres
