#pragma once

#include <QDialog>
#include <QPointer>

namespace zolt::app {

// A dimmed, borderless window over the desktop's work area that carries one modal window on
// top of it. Up to five can be stacked (a dialog opened from a dialog gets its own backdrop).
class BackdropWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 5;

    // MOSTRA_COM_FUNDO: shows window modally over a backdrop and returns its result; returns 0
    // without showing anything when all five backdrops are in use. The caller keeps ownership.
    static int showOver(QDialog *window);
    static int slotsInUse();

private:
    BackdropWindow(int slot, QDialog *carried);
    void showCarried();

    int m_slot;
    QPointer<QDialog> m_carried;
};

} // namespace zolt::app
