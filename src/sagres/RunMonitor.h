#pragma once

#include <QString>

namespace zolt::sagres {

// What a run shows while it works: the title of the layout being built, the record progress of
// that layout, the layouts done, and between records a chance to look at a cancel request
// (processEvents). GenerationWorker and the tests implement what they need; record progress
// and processEvents() arrive throttled.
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
};

} // namespace zolt::sagres
