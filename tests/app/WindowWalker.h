#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QTimer;
class QWidget;

namespace zolt::test {

// Presses every control of a window for real, as a curious user would: every button, radio
// button and check box (closing buttons last), every picker of a line edit, and in every grid F2
// and a double click on each column of the first row. A modal window that a press opens is
// walked the same way when it is one of the program's own (down to a depth), a message box is
// answered with its accepting button, any other dialog (an input box too) is cancelled and a pop-up
// menu takes its first item. Nothing is replaced: the program's own dialogs run.
class WindowWalker
{
public:
    explicit WindowWalker(int maxDepth = 2) : m_maxDepth(maxDepth) {}

    // Walks `window` (already shown, or about to be shown modally: see walkNextModal).
    void walk(QWidget *window, int depth = 1);
    // Starts a watch that walks and then closes the next modal window to appear (a window a
    // command opens with exec()); call it before the command.
    void walkNextModal();
    // Runs `visit` on the next modal window of the program's own to appear (with this walker
    // answering what the visit opens) and then closes it; call it before the command.
    void visitNextModal(std::function<void(QWidget *)> visit);
    // Forgets a modal window still awaited (the command opened none).
    void stopWaiting();
    // Answers or closes whatever modal window or pop-up is on top that this walker does not
    // walk. Exposed for tests that press keys themselves.
    void handleTopWindow(int depth);

    // The windows walked at the first level, by class name, and every press, in order.
    const QStringList &walkedWindows() const { return m_walked; }
    const QStringList &presses() const { return m_presses; }

private:
    void note(const QString &press);
    void pressPass(QWidget *window, QList<QObject *> &done);
    void settle(QWidget *window);
    void pressGrids(QWidget *window);
    void close(QWidget *window);

    int m_maxDepth;
    QPointer<QTimer> m_pending;
    QList<QPointer<QWidget>> m_walking;
    QStringList m_walked;
    QStringList m_presses;
};

} // namespace zolt::test
