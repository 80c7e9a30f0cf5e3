/*
 * Starts the whole program through StartupSequence with scripted answers, then runs three
 * relationship menu commands by name. Each command opens a modal window. openAndClose queues a
 * look before runCommand, so the look runs inside that window's event loop. There it records the
 * window's class, title and row count, and rejects the window so runCommand returns. The test then
 * checks each window and that the prompter showed nothing.
 */
#include "DemoWorkspaceSuite.h"
#include "app/StartupSequence.h"
#include "app/TFM9.h"
#include "app/TFrmPrincipalPI2014.h"
#include "app/TFrmRelacionarCATEC.h"
#include "data/DataSetModel.h"
#include "shell/ScriptedPrompter.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

using namespace zolt;

namespace {

using RelationshipCommands = test::DemoWorkspaceSuite;

struct Seen
{
    // The class name is the full one from the meta-object, namespace included.
    QString className;
    QString title;
    // -1 stays when no matching window was seen.
    int rows = -1;
};

// Runs a command whose window is modal and reports the window that came up, closing it. A window
// shown over a backdrop comes up once the backdrop is shown, so the look is repeated a while.
Seen openAndClose(app::TFrmPrincipalPI2014 *window, const QString &command)
{
    Seen seen;
    int attempts = 0;
    // Held in a std::function, the look can queue itself again while waiting for the window.
    std::function<void()> look = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *tfm9 = qobject_cast<app::TFM9 *>(modal);
        auto *catec = qobject_cast<app::TFrmRelacionarCATEC *>(modal);
        if (!tfm9 && !catec) {
            // 100 attempts 20 ms apart give the window about two seconds. After that, whatever
            // modal window is up is rejected so runCommand can return.
            if (++attempts < 100)
                QTimer::singleShot(20, look);
            else if (modal)
                static_cast<QDialog *>(modal)->reject();
            return;
        }
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        // Row counts come from the window's own model, so they reflect what it loaded.
        seen.rows = tfm9 ? tfm9->model()->rowCount() : catec->model()->rowCount();
        static_cast<QDialog *>(modal)->reject();
    };
    // Queued with no delay before runCommand blocks, the look runs from the modal window's event
    // loop.
    QTimer::singleShot(0, look);
    window->runCommand(command);
    return seen;
}

} // namespace

TEST_F(RelationshipCommands, RelationshipMenuOpensTheRevenueDeductionAndCategoryWindows)
{
    shell::ScriptedPrompter prompter;
    app::StartupSequence startup(nullptr, prompter);
    // Startup takes two scripted answers and must end with the main window running.
    ASSERT_EQ(startup.start({QStringLiteral("ok"), QStringLiteral("ana")}),
              app::StartupSequence::Outcome::Running);
    app::TFrmPrincipalPI2014 *window = startup.mainWindow();

    const Seen revenues = openAndClose(window, QStringLiteral("receitaOrcamentaria"));
    EXPECT_EQ(revenues.className, QStringLiteral("zolt::app::TFM9"));
    EXPECT_EQ(revenues.title, QStringLiteral("Relacionamento da Receita Orçamentária"));
    EXPECT_GT(revenues.rows, 10);
    const Seen deductions = openAndClose(window, QStringLiteral("receitasDeducao"));
    EXPECT_EQ(deductions.title, QStringLiteral("Relacionamento das Receitas de Dedução"));
    // Exactly two deduction rows are expected, unlike the other windows' lower bounds.
    EXPECT_EQ(deductions.rows, 2);
    const Seen categories = openAndClose(window, QStringLiteral("categoriasEconomicas"));
    EXPECT_EQ(categories.className, QStringLiteral("zolt::app::TFrmRelacionarCATEC"));
    EXPECT_EQ(categories.title,
              QStringLiteral("Relacionamento das Categorias Econômicas - SAGRES"));
    EXPECT_GT(categories.rows, 5);
    // Opening wrote nothing and said nothing: the demo's codes are all related.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join('\n').toStdString();
}
