#include "DemoWorkspaceSuite.h"
#include "WindowWalker.h"
#include "app/ErrorBoundary.h"
#include "app/GridColumns.h"
#include "app/QtPrompter.h"
#include "app/StartupSequence.h"
#include "app/TFrmPrincipalPI2014.h"
#include "data/Tdm.h"
#include "shell/MainCommand.h"
#include "shell/ScriptedPrompter.h"
#include "shell/TfrmAppException.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zolt;

namespace {

using MainMenuWalk = test::DemoWorkspaceSuite;

// What the exception window would have shown, kept for the test to read.
class RecordedHandler
{
public:
    RecordedHandler() : m_handler(m_shown, {}) { app::ErrorBoundary::install(&m_handler); }
    ~RecordedHandler() { app::ErrorBoundary::install(nullptr); }
    QStringList texts() const { return m_shown.texts(); }

private:
    shell::ScriptedPrompter m_shown;
    shell::TfrmAppException m_handler;
};

// Presses Enter in every box and grid of a window, page by page, as a user finishing a field
// would; every button the window has counts its clicks in `pressed`. A grid's Enter must edit
// its cell or move to the next row. The searches behind "..." get the same treatment.
void pressEnterEverywhere(QWidget *window, QStringList &pressed, int depth = 1)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QObject::connect(button, &QPushButton::clicked, button, [&pressed, window, button] {
            pressed << window->windowTitle() + QStringLiteral(": ") + button->text();
        });
    }
    QPointer<QWidget> guard(window);
    QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    const int pages = tabs.isEmpty() ? 1 : int(tabs.first()->count());
    for (int page = 0; page < pages && guard && guard->isVisible(); ++page) {
        if (!tabs.isEmpty())
            tabs.first()->setCurrentIndex(page);
        for (QWidget *box : window->findChildren<QWidget *>()) {
            if (!guard || !guard->isVisible())
                return;
            const bool input = qobject_cast<QLineEdit *>(box) || qobject_cast<QComboBox *>(box);
            auto *grid = qobject_cast<QAbstractItemView *>(box);
            if ((!input && !grid) || !box->isEnabled() || !box->isVisibleTo(window) ||
                box->parentWidget()->inherits("QAbstractItemView") ||
                qobject_cast<QAbstractItemView *>(box->parentWidget()->parentWidget()))
                continue;
            if (grid && grid->model() && grid->model()->rowCount() > 1) {
                grid->setFocus();
                grid->setCurrentIndex(grid->model()->index(0, 0));
                QTest::keyClick(grid, Qt::Key_Return);
                const bool edits = grid->indexWidget(grid->currentIndex()) != nullptr;
                EXPECT_TRUE(edits || grid->currentIndex().row() == 1)
                    << window->windowTitle().toStdString();
                if (edits && grid->focusWidget())
                    QTest::keyClick(grid->focusWidget(), Qt::Key_Return);
                continue;
            }
            if (input) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Return);
            }
        }
    }
    if (depth > 1 || !guard)
        return;
    for (QToolButton *search : window->findChildren<QToolButton *>()) {
        if (search->text() != QLatin1String("...") || !search->isEnabled() || !guard ||
            !guard->isVisible())
            continue;
        auto *watch = new QTimer;
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, watch, [watch, window, &pressed] {
            QWidget *top = QApplication::activeModalWidget();
            if (!top || top == window ||
                !QString::fromLatin1(top->metaObject()->className())
                     .startsWith(QLatin1String("zolt::")))
                return;
            watch->stop();
            watch->deleteLater();
            pressEnterEverywhere(top, pressed, 2);
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                dialog->reject();
        });
        watch->start();
        QPointer<QTimer> waiting(watch);
        search->click();
        // A search that opened no window of ours (a file dialog) leaves nothing to wait for.
        if (waiting) {
            waiting->stop();
            waiting->deleteLater();
        }
    }
}

// The width the values of a column take in the rows in sight, as its cells draw them.
int valuesWidth(QTableView *grid, int column)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    int width = 0;
    const int rows = std::min(grid->model()->rowCount(), 40);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = grid->model()->index(row, column);
        width = std::max(width, grid->itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return width;
}

} // namespace

// The program as it runs, on a demo workspace: every window of the main window's commands is
// opened and every control of it pressed, with the program's own dialogs (searches, pickers,
// messages) shown and answered. A crash ends the test; an error that escapes a handler throws
// out of it; an error a handler caught reaches the exception window, which must stay silent.
TEST_F(MainMenuWalk, EveryWindowTakesEveryPressWithoutAnError)
{
    RecordedHandler errors;
    app::QtPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("walker")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    test::WindowWalker walker;
    // Commands that only say that their window is not in this program.
    const QStringList withoutWindow;

    for (const shell::MainCommand &command : shell::MainCommand::table()) {
        using Opening = shell::MainCommand::Opening;
        if (command.opening == Opening::PopupMenu || command.opening == Opening::External)
            continue;
        SCOPED_TRACE(command.id.toStdString());
        const qsizetype walkedBefore = walker.walkedWindows().size();
        if (command.opening == Opening::MdiChild) {
            walker.walkNextModal(); // answers the message of a command without its window
            window->runCommand(command.id);
            walker.stopWaiting();
            QWidget *child = window->activeChild();
            if (withoutWindow.contains(command.id)) {
                EXPECT_EQ(child, nullptr);
                continue;
            }
            ASSERT_NE(child, nullptr);
            walker.walk(child);
            window->findChild<QPushButton *>(QStringLiteral("spSair"))->click();
            EXPECT_EQ(window->activeChild(), nullptr);
        } else {
            walker.walkNextModal();
            window->runCommand(command.id);
            walker.stopWaiting();
        }
        EXPECT_EQ(walker.walkedWindows().size() - walkedBefore,
                  withoutWindow.contains(command.id) ? 0 : 1);
    }
    EXPECT_TRUE(errors.texts().isEmpty())
        << errors.texts().join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(window->isVisible());
    qInfo("%lld presses in %lld windows", qint64(walker.presses().size()),
          qint64(walker.walkedWindows().size()));
}

// Enter finishes a field and nothing more: typed in a box of any window (or of a search it
// opens), or in a grid, it never presses a button (Filtrar, Salvar, Inserir, Executar...).
TEST_F(MainMenuWalk, EnterPressesNoButtonInAnyWindow)
{
    RecordedHandler errors;
    app::QtPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("walker")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    test::WindowWalker walker;
    QStringList pressed;
    int visited = 0;
    for (const shell::MainCommand &command : shell::MainCommand::table()) {
        using Opening = shell::MainCommand::Opening;
        if (command.opening != Opening::Modal && command.opening != Opening::OverBackdrop)
            continue;
        SCOPED_TRACE(command.id.toStdString());
        walker.visitNextModal([&](QWidget *opened) {
            ++visited;
            pressEnterEverywhere(opened, pressed);
        });
        window->runCommand(command.id);
        walker.stopWaiting();
    }
    EXPECT_GE(visited, 13);
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.texts().isEmpty())
        << errors.texts().join(QStringLiteral("\n---\n")).toStdString();
}

// Every grid shows its headings and its values whole (up to 60 characters for a long text),
// on every page of every window.
TEST_F(MainMenuWalk, GridColumnsShowTheirHeadingsAndValues)
{
    RecordedHandler errors;
    app::QtPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("walker")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    test::WindowWalker walker;
    QStringList narrow;
    int grids = 0;
    auto check = [&](QWidget *opened) {
        QList<QTabWidget *> tabs = opened->findChildren<QTabWidget *>();
        const int pages = tabs.isEmpty() ? 1 : int(tabs.first()->count());
        for (int page = 0; page < pages; ++page) {
            if (!tabs.isEmpty())
                tabs.first()->setCurrentIndex(page);
            for (QTableView *grid : opened->findChildren<QTableView *>()) {
                if (!grid->isVisibleTo(opened) || !grid->model())
                    continue;
                ++grids;
                QHeaderView *header = grid->horizontalHeader();
                const int widest = app::widestColumn(grid);
                for (int column = 0; column + 1 < header->count(); ++column) {
                    if (header->isSectionHidden(column))
                        continue;
                    const int needed = std::min(
                        std::max(header->sectionSizeHint(column), valuesWidth(grid, column)),
                        widest);
                    if (header->sectionSize(column) < needed)
                        narrow
                            << QStringLiteral("%1: %2 (%3 < %4)")
                                   .arg(
                                       opened->windowTitle(),
                                       grid->model()->headerData(column, Qt::Horizontal).toString())
                                   .arg(header->sectionSize(column))
                                   .arg(needed);
                }
            }
        }
    };
    for (const shell::MainCommand &command : shell::MainCommand::table()) {
        using Opening = shell::MainCommand::Opening;
        if (command.opening != Opening::Modal && command.opening != Opening::OverBackdrop)
            continue;
        walker.visitNextModal(check);
        window->runCommand(command.id);
        walker.stopWaiting();
    }
    EXPECT_GT(grids, 10);
    EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QLatin1Char('\n')).toStdString();
}

// A handler that fails tells the user through the exception window: with the database closed
// under each open window, every press either works or reports there; nothing escapes a handler
// (an escaped error throws out of the press and fails the test).
TEST_F(MainMenuWalk, FailuresOfEveryHandlerReachTheExceptionWindow)
{
    RecordedHandler errors;
    app::QtPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("walker")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();
    test::WindowWalker walker;
    int windows = 0;
    for (const shell::MainCommand &command : shell::MainCommand::table()) {
        using Opening = shell::MainCommand::Opening;
        if (command.opening != Opening::Modal && command.opening != Opening::OverBackdrop)
            continue;
        SCOPED_TRACE(command.id.toStdString());
        walker.visitNextModal([&](QWidget *opened) {
            ++windows;
            QPointer<QWidget> guard(opened);
            startup.dataModule()->Conexao().close();
            for (QAbstractButton *button : opened->findChildren<QAbstractButton *>()) {
                const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
                if (!guard || !guard->isVisible())
                    break;
                if (caption == QLatin1String("Voltar") || caption == QLatin1String("Sair") ||
                    !button->isEnabled() || !button->isVisibleTo(opened))
                    continue;
                button->click();
            }
            startup.dataModule()->reconnect();
        });
        window->runCommand(command.id);
        walker.stopWaiting();
    }
    EXPECT_GE(windows, 13);
    EXPECT_FALSE(errors.texts().isEmpty());
}
