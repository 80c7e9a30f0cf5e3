/*
 * Runs the main window through the commands in the command table and saves PNG pictures of what
 * appears. run() sizes and shows the window and pictures it. It then calls shootCommand for each
 * command that is neither External nor PopupMenu. shootCommand starts a 100 ms timer before
 * running the command, so a modal window, which blocks inside runCommand, is pictured and closed
 * from that timer. An MDI child is pictured afterwards as part of the main window. save() writes
 * into the output folder and records the path in m_written, or a reason in m_problems.
 */
#include "ScreenshotTour.h"

#include "app/TFrmPrincipalPI2014.h"
#include "shell/MainCommand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace zolt::tools {

namespace {

// Lets queued work (a window's first query, its layout) finish before it is pictured.
void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Pumps events instead of sleeping, so timers and repaints keep running; each processEvents
    // call is capped at 50 ms.
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void pressEscape(QWidget *widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

} // namespace

ScreenshotTour::ScreenshotTour(app::TFrmPrincipalPI2014 &window, const QDir &output)
    : m_window(window), m_output(output)
{
}

QStringList ScreenshotTour::run()
{
    // A fixed size gives every picture the same frame.
    m_window.resize(1280, 800);
    m_window.show();
    settle(300);
    shootMainWindow(QStringLiteral("principal"));
    for (const auto &command : shell::MainCommand::table()) {
        using O = shell::MainCommand::Opening;
        if (command.opening == O::External || command.opening == O::PopupMenu)
            continue;
        shootCommand(command.id);
    }
    return m_written;
}

void ScreenshotTour::shootMainWindow(const QString &name)
{
    save(&m_window, name);
}

void ScreenshotTour::shootCommand(const QString &id)
{
    // The find() result is dereferenced unchecked, so the id must come from the command table, as
    // run() ensures.
    const bool mdiChild =
        shell::MainCommand::find(id)->opening == shell::MainCommand::Opening::MdiChild;
    // A modal window (or a message a command shows instead of a window) runs its own event loop
    // inside runCommand(): picture it from there, then close it.
    bool pictured = false;
    QTimer timer;
    timer.setInterval(100);
    int waited = 0;
    // The count runs from when the timer starts, not from when the modal appears. A modal shown at
    // 200 ms is grabbed on the 600 ms tick; one shown at 1000 ms is grabbed on its first tick.
    // With no modal, the timer stops once the count passes 5000 ms.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        waited += 100;
        if (!modal) {
            if (waited > 5000)
                timer.stop();
            return;
        }
        if (waited < 600)
            return; // its first query and layout
        timer.stop();
        pictured = save(modal, id);
        pressEscape(modal);
        // If Esc did not dismiss the window, close() forces it, so runCommand can return.
        if (QApplication::activeModalWidget() == modal)
            modal->close();
    });
    timer.start();
    m_window.runCommand(id);
    // An MDI child returns from runCommand without a modal loop; it is pictured inside the main
    // window under the command's id.
    if (mdiChild && !pictured) {
        settle(500);
        timer.stop();
        if (QWidget *child = m_window.activeChild()) {
            shootMainWindow(id);
            // Closes the subwindow frame rather than just the child, so the next picture starts
            // without it.
            if (auto *sub = qobject_cast<QMdiSubWindow *>(child->parentWidget()))
                sub->close();
            else
                child->close();
            pictured = true;
        }
    }
    timer.stop();
    settle(200);
    if (!pictured)
        m_problems << id + QStringLiteral(": nenhuma janela apareceu");
}

bool ScreenshotTour::save(QWidget *widget, const QString &name)
{
    const QString path = m_output.filePath(name + QStringLiteral(".png"));
    // A failed write is reported under the picture's name and returns false, so shootCommand also
    // records the command as not pictured.
    if (!widget->grab().save(path, "PNG")) {
        m_problems << name + QStringLiteral(": não foi possível gravar ") + path;
        return false;
    }
    m_written << path;
    return true;
}

} // namespace zolt::tools
