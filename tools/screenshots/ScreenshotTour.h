#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace zolt::app {
class TFrmPrincipalPI2014;
}

namespace zolt::tools {

// Walks the desktop program's main-window commands on a workspace and saves a picture of the
// main window and of every window a command opens, for the user guide. Modal windows are
// pictured from a timer while their own event loop runs, then closed with Esc as a user would.
class ScreenshotTour
{
public:
    ScreenshotTour(app::TFrmPrincipalPI2014 &window, const QDir &output);

    // Saves "principal.png" and one "<command id>.png" per window; returns the files written.
    QStringList run();
    // What could not be pictured, with the reason.
    const QStringList &problems() const { return m_problems; }

private:
    void shootMainWindow(const QString &name);
    void shootCommand(const QString &id);
    bool save(QWidget *widget, const QString &name);

    app::TFrmPrincipalPI2014 &m_window;
    QDir m_output;
    QStringList m_written;
    QStringList m_problems;
};

} // namespace zolt::tools
