/*
 * Shows a modal dialog over a dimmed, full-screen backdrop and tracks the nested backdrops in a
 * shared array of busy flags. showOver takes the lowest free slot and runs the backdrop. After a
 * short timer, the backdrop runs the carried dialog and closes with its result.
 */
#include "app/BackdropWindow.h"

#include "app/ErrorBoundary.h"
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <array>
#include <exception>

namespace zolt::app {

namespace {
// Zero-initialised and shared by every backdrop; a slot is busy from just before its backdrop runs
// until the backdrop is destroyed.
std::array<bool, BackdropWindow::SlotCount> slotBusy{};
}

BackdropWindow::BackdropWindow(int slot, QDialog *carried) : m_slot(slot), m_carried(carried)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(background);
    setWindowOpacity(200.0 / 255.0);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        setGeometry(area.isValid() ? area : screen->geometry());
    }
    // The first three backdrops wait a little longer before the window appears on top.
    const int delay = slot < 3 ? 100 : 50;
    // The timer is tied to this backdrop, so it does not fire once the backdrop is destroyed.
    QTimer::singleShot(delay, this, &BackdropWindow::showCarried);
}

void BackdropWindow::showCarried()
{
    int result = 0;
    // A window that fails while shown reports through the boundary and closes as cancelled.
    ErrorBoundary::run([&] {
        // The QPointer is null if the carried dialog was deleted, and the backdrop then closes
        // with 0.
        if (m_carried)
            result = m_carried->exec();
    });
    done(result);
}

int BackdropWindow::showOver(QDialog *window)
{
    int slot = 0;
    while (slot < SlotCount && slotBusy[size_t(slot)])
        ++slot;
    // A null window returns 0 before taking a slot.
    if (slot == SlotCount || !window)
        return 0;
    slotBusy[size_t(slot)] = true;
    int result = 0;
    {
        BackdropWindow backdrop(slot, window);
        result = backdrop.exec();
    }
    slotBusy[size_t(slot)] = false;
    return result;
}

int BackdropWindow::slotsInUse()
{
    int count = 0;
    for (bool busy : slotBusy)
        count += busy ? 1 : 0;
    return count;
}

} // namespace zolt::app
