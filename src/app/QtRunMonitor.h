#pragma once

#include "sagres/RunMonitor.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;

namespace zolt::app {

// Shows a generation run on the window: the layout's title, the records of the layout
// (GParte) and the layouts done (GTodos). The run passes record progress at most a few times a
// second and the rest once per layout, and the bars are redrawn at most every quarter second,
// so the window costs a small, fixed share of the run whatever its size.
class QtRunMonitor : public sagres::RunMonitor
{
public:
    QtRunMonitor(QProgressBar *all, QProgressBar *part, QLabel *title);

    void runStarted(int layouts) override;
    void runEnded() override;
    void layoutTitle(const QString &title) override;
    void recordsStarted(int total) override;
    void recordsDone(int done) override;
    void layoutDone() override;

private:
    // The bars and the title are drawn from these at most every few tenths of a second: a
    // progress bar repaints at once on every change, which would cost more than a short layout.
    struct Shown
    {
        int allMax = 1, all = 0, partMax = 1, part = 0;
        QString title;
    };
    void showIfDue(bool now = false);

    Shown m_pending;
    QElapsedTimer m_sinceShown;
    QPointer<QProgressBar> m_all;
    QPointer<QProgressBar> m_part;
    QPointer<QLabel> m_title;
};

} // namespace zolt::app
