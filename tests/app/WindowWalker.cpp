/*
 * Drives a program window the way a user would, for tests. `walk` presses every ordinary control
 * of a window and then its closing buttons in rank order. While a walk runs, a polling timer calls
 * `handleTopWindow` one level deeper, and that answers whatever a press opened on top.
 * `walkNextModal` and `visitNextModal` arm a parentless timer before a command that blocks in
 * `exec()`. The timer catches the modal window from inside that nested event loop. `m_walking`
 * lists the windows under way so that no watch handles them again, and `m_pending` holds the armed
 * timer so that `stopWaiting` can drop it.
 */
#include "WindowWalker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace zolt::test {

namespace {

// Interval of every watch timer, and the longest each `processEvents` call in `settle` waits.
constexpr int kPollMs = 20;

// Strips mnemonic markers, spaces and case, e.g. "&Cancelar " becomes "cancelar", so captions
// compare as plain words.
QString plainCaption(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&')).trimmed().toLower();
}

// 0: an ordinary control; 1: confirms (may close); 2: cancels; 3: leaves the window.
int closingRank(const QAbstractButton *button)
{
    const QString caption = plainCaption(button);
    if (caption == QLatin1String("ok"))
        return 1;
    if (caption == QLatin1String("cancelar"))
        return 2;
    if (caption == QLatin1String("voltar") || caption == QLatin1String("sair") ||
        caption == QLatin1String("fechar"))
        return 3;
    return 0;
}

// `isVisibleTo` rather than `isVisible`, so controls also count on a window that is not shown yet
// but would show them.
bool usable(QWidget *control, QWidget *window)
{
    return control->isEnabled() && control->isVisibleTo(window);
}

// Class name followed by the quoted title, used in the press log.
QString describe(const QWidget *window)
{
    return QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(" \"") +
           window->windowTitle() + QLatin1Char('"');
}

} // namespace

// Every press is kept in order in `m_presses`, which `presses()` returns.
void WindowWalker::note(const QString &press)
{
    m_presses << press;
    // ZOLT_WALK_TRACE=1 shows the walk as it goes, to find where a window stops it.
    if (qEnvironmentVariableIsSet("ZOLT_WALK_TRACE"))
        std::fprintf(stderr, "walk: %s\n", qUtf8Printable(press));
}

void WindowWalker::stopWaiting()
{
    // A timer already fired has deleted itself, and the `QPointer` is then null, so only a
    // still-armed watch is stopped.
    if (m_pending) {
        m_pending->stop();
        m_pending->deleteLater();
    }
}

void WindowWalker::walkNextModal()
{
    // The timer has no parent and deletes itself once it fires for a window. It fires from the
    // nested event loop that the modal window's `exec()` runs.
    auto *watch = new QTimer;
    m_pending = watch;
    watch->setInterval(kPollMs);
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch] {
        QWidget *top = QApplication::activeModalWidget();
        // A backdrop window counts as nothing on top, so polling goes on until a real modal window
        // appears.
        if (!top || top->inherits("zolt::app::BackdropWindow"))
            return;
        watch->stop();
        watch->deleteLater();
        // Depth 1: a program window is walked and closed, and any other window is answered or
        // closed as at any depth.
        handleTopWindow(1);
    });
    watch->start();
}

void WindowWalker::visitNextModal(std::function<void(QWidget *)> visit)
{
    auto *watch = new QTimer;
    m_pending = watch;
    watch->setInterval(kPollMs);
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch, visit] {
        QWidget *top = QApplication::activeModalWidget();
        if (!top || top->inherits("zolt::app::BackdropWindow"))
            return;
        // Foreign windows shown first, such as a message box, are answered, and polling goes on
        // until the program's own window appears.
        if (!QString::fromLatin1(top->metaObject()->className())
                 .startsWith(QLatin1String("zolt::"))) {
            handleTopWindow(99); // a message instead of the window
            return;
        }
        watch->stop();
        watch->deleteLater();
        QPointer<QWidget> guard(top);
        // Listed as under way so that the answering timer does not close the window the visit is
        // working on.
        m_walking << guard;
        QTimer answers;
        answers.setInterval(kPollMs);
        // Depth 99 means a program window the visit opens is walked only if `m_maxDepth` reaches
        // 99, and is otherwise closed. The timer only fires while the visit runs an event loop.
        QObject::connect(&answers, &QTimer::timeout, &answers, [this] { handleTopWindow(99); });
        answers.start();
        visit(top);
        answers.stop();
        m_walking.removeAll(guard);
        // The guard is checked because the visit may have closed or destroyed the window itself.
        if (guard && guard->isVisible())
            close(guard);
    });
    watch->start();
}

void WindowWalker::handleTopWindow(int depth)
{
    // Pop-up menus come first: Down then Return triggers the first item, and the menu is closed if
    // the item left it open.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        note(QStringLiteral("menu: first item"));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        if (menu->isVisible())
            menu->close();
        return;
    }
    QWidget *top = QApplication::activeModalWidget();
    if (!top || top->inherits("zolt::app::BackdropWindow"))
        return;
    // A window whose walk is still running is the active modal one while its own presses run, so
    // it must not be handled again from inside that walk.
    for (const QPointer<QWidget> &walking : std::as_const(m_walking)) {
        if (walking == top)
            return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(top)) {
        // Answer order is Yes, then the default button, then the first button; with no button at
        // all the box is closed.
        QAbstractButton *answer = box->button(QMessageBox::Yes);
        if (!answer)
            answer = box->defaultButton();
        if (!answer && !box->buttons().isEmpty())
            answer = box->buttons().first();
        note(QStringLiteral("message \"%1\": %2")
                 .arg(box->text().left(60), answer ? answer->text() : QString()));
        if (answer)
            answer->click();
        else
            box->close();
        return;
    }
    if (auto *input = qobject_cast<QInputDialog *>(top)) {
        // Cancelled: a name typed here would make a folder wherever the chooser stands.
        note(QStringLiteral("input: cancelled"));
        input->reject();
        return;
    }
    // Program windows deeper than `m_maxDepth` fall through and are closed without being walked.
    if (QString::fromLatin1(top->metaObject()->className()).startsWith(QLatin1String("zolt::")) &&
        depth <= m_maxDepth) {
        walk(top, depth);
        if (top->isVisible())
            close(top);
        return;
    }
    note(QStringLiteral("closed ") + describe(top));
    close(top);
}

void WindowWalker::close(QWidget *window)
{
    // `reject` makes an `exec()` loop return, whereas `close` on a plain widget just hides it.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

void WindowWalker::walk(QWidget *window, int depth)
{
    QPointer<QWidget> guard(window);
    // Only depth-1 walks are recorded for `walkedWindows`.
    if (depth == 1)
        m_walked << QString::fromLatin1(window->metaObject()->className());
    note(QStringLiteral("walk ") + describe(window));
    m_walking << guard;
    // A watch of this level: whatever a press opens on top of this window is handled here.
    QTimer watch;
    watch.setInterval(kPollMs);
    // Anything a press opens is handled at `depth + 1`. The timer fires only while a press or
    // `settle` runs an event loop.
    QObject::connect(&watch, &QTimer::timeout, &watch,
                     [this, depth] { handleTopWindow(depth + 1); });
    watch.start();

    QList<QObject *> done;
    // Ordinary controls are pressed first, so closing buttons (ranks 1 to 3) come last and in rank
    // order: confirm, then cancel, then leave.
    pressPass(window, done);
    for (int rank = 1; rank <= 3 && guard && guard->isVisible(); ++rank) {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!guard || !guard->isVisible())
                break;
            if (closingRank(button) != rank || !usable(button, window))
                continue;
            note(QStringLiteral("press ") + button->text());
            button->click();
            settle(guard);
            // The window is still open after a closing button, e.g. a failed OK, so controls that
            // press enabled get their pass.
            if (guard && guard->isVisible())
                pressPass(window, done);
        }
    }
    watch.stop();
    m_walking.removeAll(guard);
    // Also drops guards of windows destroyed during the walk.
    m_walking.removeAll(QPointer<QWidget>());
}

// A press may start work on another thread (a delivery) and return at once: the walk goes on
// when the window says it is no longer busy, the watches answering what the work asks meanwhile.
void WindowWalker::settle(QWidget *window)
{
    QPointer<QWidget> guard(window);
    // A window without a "busy" property reads false, so `settle` returns at once.
    while (guard && guard->property("busy").toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
}

void WindowWalker::pressPass(QWidget *window, QList<QObject *> &done)
{
    QPointer<QWidget> guard(window);
    // Pressing may enable more controls (an "Inserir" enables the pickers): until none is left.
    for (int round = 0; round < 3 && guard && guard->isVisible(); ++round) {
        bool pressed = false;
        QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        // Only the first tab widget is paged through; with no tab widget the loop runs once.
        const int pages = tabs.isEmpty() ? 1 : int(tabs.first()->count());
        for (int page = 0; page < pages && guard && guard->isVisible(); ++page) {
            if (!tabs.isEmpty())
                tabs.first()->setCurrentIndex(page);
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (!guard || !guard->isVisible())
                    return;
                // `done` is shared across rounds and with `walk`, so each control is pressed once
                // per walk.
                if (done.contains(button) || closingRank(button) != 0 || !usable(button, window))
                    continue;
                done << button;
                pressed = true;
                note(QStringLiteral("press ") + button->text());
                button->click();
                settle(guard);
            }
            for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
                if (!guard || !guard->isVisible())
                    return;
                if (done.contains(edit) || !usable(edit, window) || edit->actions().isEmpty())
                    continue;
                done << edit;
                pressed = true;
                for (QAction *action : edit->actions()) {
                    note(QStringLiteral("picker of a line edit"));
                    action->trigger();
                }
            }
            // Grids are pressed once per window, recorded by putting the window itself in `done`.
            if (guard && guard->isVisible() && !done.contains(window)) {
                done << window;
                pressed = true;
                pressGrids(window);
            }
        }
        if (!pressed)
            break;
    }
}

void WindowWalker::pressGrids(QWidget *window)
{
    QPointer<QWidget> guard(window);
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!guard || !guard->isVisible())
            return;
        // Views that are hidden, disabled, modelless or empty are skipped, since row 0 must exist.
        if (!usable(view, window) || !view->model() || view->model()->rowCount() == 0)
            continue;
        QPointer<QAbstractItemView> grid(view);
        // For each column of row 0, F2 and a double click are sent. Each may open an editor or a
        // window, and either may remove the grid or its rows, hence the checks between steps.
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (!grid || !guard || !guard->isVisible() || grid->model()->rowCount() == 0)
                break;
            const QModelIndex index = grid->model()->index(0, column);
            grid->setCurrentIndex(index);
            note(QStringLiteral("grid F2, column %1").arg(column));
            QTest::keyClick(grid, Qt::Key_F2);
            if (!grid || !guard->isVisible() || grid->model()->rowCount() == 0)
                break;
            note(QStringLiteral("grid double click, column %1").arg(column));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(grid->model()->index(0, column)).center());
            if (!grid)
                break;
            // A cell editor's picker, then the editor is left as a click elsewhere leaves it.
            for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>()) {
                for (QAction *action : editor->actions()) {
                    note(QStringLiteral("picker of a cell editor"));
                    action->trigger();
                }
            }
            // Clearing the current index closes any open editor, like moving the focus elsewhere.
            if (grid)
                grid->setCurrentIndex(QModelIndex());
            // Column 0 only, so the context menu is requested once per grid. The menu it opens is
            // taken by the pop-up branch of `handleTopWindow` when a watch fires.
            if (grid && column == 0 && grid->contextMenuPolicy() == Qt::CustomContextMenu) {
                note(QStringLiteral("grid context menu"));
                emit grid->customContextMenuRequested(
                    grid->visualRect(grid->model()->index(0, column)).center());
            }
        }
    }
}

} // namespace zolt::test
