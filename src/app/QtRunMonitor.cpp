#include "app/QtRunMonitor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace zolt::app {

QtRunMonitor::QtRunMonitor(QProgressBar *all, QProgressBar *part, QLabel *title)
    : m_all(all), m_part(part), m_title(title)
{
}

void QtRunMonitor::errorLogReset()
{
    if (m_onLogReset)
        m_onLogReset();
}

void QtRunMonitor::runStarted(int layouts)
{
    if (m_all) {
        m_all->setRange(0, qMax(1, layouts));
        m_all->setValue(0);
    }
    if (m_part) {
        m_part->setRange(0, 1);
        m_part->setValue(0);
    }
    if (m_title)
        m_title->clear();
    if (m_onStarted)
        m_onStarted();
}

void QtRunMonitor::runEnded()
{
    if (m_all)
        m_all->setValue(0);
    if (m_part)
        m_part->setValue(0);
    if (m_title)
        m_title->clear();
    if (m_onEnded)
        m_onEnded();
}

void QtRunMonitor::layoutTitle(const QString &title)
{
    if (m_title)
        m_title->setText(title);
}

void QtRunMonitor::recordsStarted(int total)
{
    if (!m_part)
        return;
    m_part->setRange(0, qMax(1, total));
    m_part->setValue(0);
}

void QtRunMonitor::recordsDone(int done)
{
    if (m_part)
        m_part->setValue(qMin(done, m_part->maximum()));
}

void QtRunMonitor::layoutDone()
{
    if (m_all && m_all->value() < m_all->maximum())
        m_all->setValue(m_all->value() + 1);
}

void QtRunMonitor::processEvents()
{
    QCoreApplication::processEvents();
}

} // namespace zolt::app
