#pragma once

#include "sagres/RunMonitor.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;

namespace zolt::app {

// Shows a generation run on the window: the layout's title, the records of the layout
// (GParte), the layouts done (GTodos), and lets the window handle input so that "Cancelar"
// is seen. The run passes record progress at most a few times a second and the rest once per
// layout, so the window costs a small, fixed share of the run whatever its size.
class QtRunMonitor : public sagres::RunMonitor
{
public:
    QtRunMonitor(QProgressBar *all, QProgressBar *part, QLabel *title);

    // What the window does besides the bars when the documents start and when the run ends.
    void setOnRunStarted(std::function<void()> callback) { m_onStarted = std::move(callback); }
    void setOnRunEnded(std::function<void()> callback) { m_onEnded = std::move(callback); }
    void setOnErrorLogReset(std::function<void()> callback) { m_onLogReset = std::move(callback); }

    void errorLogReset() override;
    void runStarted(int layouts) override;
    void runEnded() override;
    void layoutTitle(const QString &title) override;
    void recordsStarted(int total) override;
    void recordsDone(int done) override;
    void layoutDone() override;
    void processEvents() override;
    bool keepsResponsive() const override { return true; }
    // While a statement of the run is inside the engine, the user's clicks and keys reach only
    // the widgets of the scope (the generation window, its "Cancelar"): another window would
    // use the same connection as the statement. None: input goes everywhere.
    void setInputScope(QWidget *scope) { m_scope = scope; }
    void statementPending() override;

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
    QPointer<QWidget> m_scope;
    std::function<void()> m_onStarted;
    std::function<void()> m_onEnded;
    std::function<void()> m_onLogReset;
};

} // namespace zolt::app
