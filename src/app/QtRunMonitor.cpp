/*
 * Shows a generation run's progress on two progress bars and a label, with throttling. Each
 * callback updates m_pending and calls showIfDue, which copies it to the widgets at most every 250
 * ms. The start and end of a run bypass the throttle and draw at once.
 */
#include "app/QtRunMonitor.h"

#include <QLabel>
#include <QProgressBar>

namespace zolt::app {

QtRunMonitor::QtRunMonitor(QProgressBar *all, QProgressBar *part, QLabel *title)
    : m_all(all), m_part(part), m_title(title)
{
}

namespace {
constexpr qint64 kRedrawIntervalMs = 250;
}

void QtRunMonitor::showIfDue(bool now)
{
    // An invalid timer means nothing has been drawn yet, so the first update always shows.
    if (!now && m_sinceShown.isValid() && m_sinceShown.elapsed() < kRedrawIntervalMs)
        return;
    m_sinceShown.start();
    if (m_all) {
        m_all->setRange(0, m_pending.allMax);
        // Values are clamped to the range: a part of 120 over a partMax of 100 shows 100, and with
        // a partMax of 0 it shows 0.
        m_all->setValue(qMin(m_pending.all, m_pending.allMax));
    }
    if (m_part) {
        m_part->setRange(0, m_pending.partMax);
        m_part->setValue(qMin(m_pending.part, m_pending.partMax));
    }
    if (m_title && m_title->text() != m_pending.title)
        m_title->setText(m_pending.title);
}

void QtRunMonitor::runStarted(int layouts)
{
    m_pending = Shown{qMax(1, layouts), 0, 1, 0, QString()};
    showIfDue(true);
}

void QtRunMonitor::runEnded()
{
    m_pending = Shown{};
    showIfDue(true);
}

void QtRunMonitor::layoutTitle(const QString &title)
{
    m_pending.title = title;
    showIfDue();
}

// A total of 0 is unknown (rows are counted as they stream): the bar shows that it is busy.
void QtRunMonitor::recordsStarted(int total)
{
    m_pending.partMax = qMax(0, total);
    m_pending.part = 0;
    showIfDue();
}

void QtRunMonitor::recordsDone(int done)
{
    m_pending.part = done;
    showIfDue();
}

void QtRunMonitor::layoutDone()
{
    if (m_pending.all < m_pending.allMax)
        ++m_pending.all;
    showIfDue();
}

} // namespace zolt::app
