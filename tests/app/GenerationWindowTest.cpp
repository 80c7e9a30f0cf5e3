#include "DemoWorkspaceSuite.h"
#include "app/ReportPreviewDialog.h"
#include "app/StartupSequence.h"
#include "app/StatusListModel.h"
#include "app/TFrmPesquisaEmpresa.h"
#include "app/TFrmPrincipalPI2014.h"
#include "app/TfrmGeraArquivoXML.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/Tdm.h"
#include "demo/DemoFaults.h"
#include "sagres/EntitySearch.h"
#include "sagres/GenerationParameters.h"
#include "sagres/GenerationRun.h"
#include "sagres/GenerationWorker.h"
#include "shell/ScriptedPrompter.h"
#include "shell/config/IniFile.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using app::TfrmGeraArquivoXML;
using Status = sagres::GenerationResult::Status;

namespace {

const QString kSuccess = QStringLiteral("Arquivos Gerados Com Sucesso!");
const QString kWithErrors =
    QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!");
const QString kCancelled = QStringLiteral("Operação Cancelada pelo Usuário!");

// Runs act on the next modal dialog of type Dialog once it is up (the pickers are modal over a
// backdrop); gives up after ten seconds by closing whatever is modal, so a test cannot hang.
template <class Dialog> void whenModal(std::function<void(Dialog *)> act)
{
    auto *timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(modal)) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        } else if (clock->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
            if (modal)
                modal->close();
        }
    });
    timer->start(20);
}

// Records the messages like any scripted prompter and lets a test look at the window at the
// moment a message is shown.
struct WatchingPrompter : shell::ScriptedPrompter
{
    std::function<void(const QString &)> onMessage;
    void message(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        if (onMessage)
            onMessage(text);
        ScriptedPrompter::message(text, title, icon);
    }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One demo workspace for the suite; each test starts the program on it and opens the window
// through the main window's "Gerar Arquivos" command.
class GenerationWindow : public test::DemoWorkspaceSuite
{
protected:
    void SetUp() override
    {
        DemoWorkspaceSuite::SetUp();
        m_startup = std::make_unique<app::StartupSequence>(nullptr, m_prompter);
        ASSERT_EQ(m_startup->start({QStringLiteral("ok"), QStringLiteral("maria")}),
                  app::StartupSequence::Outcome::Running);
        m_prompter.clear();
    }
    void TearDown() override
    {
        m_startup.reset();
        DemoWorkspaceSuite::TearDown();
    }

    static QString folder(const QString &name)
    {
        const QString path = filePath(name);
        QDir().mkpath(path);
        return path;
    }
    app::TFrmPrincipalPI2014 *mainWindow() const { return m_startup->mainWindow(); }
    QSqlDatabase db() const { return m_startup->dataModule()->Conexao(); }

    TfrmGeraArquivoXML *openWindow()
    {
        mainWindow()->runCommand(QStringLiteral("gerarArquivos"));
        return qobject_cast<TfrmGeraArquivoXML *>(mainWindow()->activeChild());
    }
    // The inputs of a delivery of the city hall, its entity as the picker gives it.
    void fillInputs(TfrmGeraArquivoXML *w, int monthItem, const QString &out)
    {
        w->applyEntity(*sagres::EntitySearch::find(db(), 1));
        w->cboMesSAGRES()->setCurrentIndex(monthItem);
        w->edContador()->setText(QStringLiteral("11144477735"));
        w->edGestor()->setText(QStringLiteral("52998224725"));
        w->edCaminho()->setText(out);
    }
    // Calls act (queued, so the run meets it while handling window input) once the run has
    // opened its first status line.
    // Clicks "Gerar Arquivos" and handles the window's events until the run has ended (it works
    // on a thread of its own).
    // Returns the run's end as the window got it (a window asked to close meanwhile is gone
    // by the return).
    static std::optional<sagres::GenerationResult> generate(TfrmGeraArquivoXML *w)
    {
        QEventLoop loop;
        std::optional<sagres::GenerationResult> result;
        QObject::connect(&w->run(), &sagres::GenerationWorker::finished, &loop,
                         [&loop, &result, w](const sagres::GenerationResult &end) {
                             result = w->lastResult();
                             EXPECT_EQ(result->status, end.status);
                             loop.quit();
                         });
        w->btnGeraArq()->click();
        if (w->isRunning())
            loop.exec();
        return result;
    }
    static void duringRun(TfrmGeraArquivoXML *w, std::function<void()> act)
    {
        auto fired = std::make_shared<bool>(false);
        QObject::connect(w->lstStatus()->model(), &QAbstractItemModel::rowsInserted, w,
                         [fired, act] {
                             if (!std::exchange(*fired, true))
                                 QTimer::singleShot(0, act);
                         });
    }
    QStringList statusLines(TfrmGeraArquivoXML *w) const
    {
        QStringList lines;
        QAbstractItemModel *model = w->lstStatus()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto state = sagres::StatusState(model->index(row, 0).data(Qt::UserRole).toInt());
            lines << QStringList{model->index(row, 0).data().toString(),
                                 model->index(row, 1).data().toString(),
                                 model->index(row, 2).data().toString(),
                                 app::StatusListModel::legend(state)}
                         .join(QLatin1Char('\t'));
        }
        return lines;
    }

    WatchingPrompter m_prompter;
    std::unique_ptr<app::StartupSequence> m_startup;
};

} // namespace

TEST_F(GenerationWindow, JanuaryThroughTheWindowMatchesTheCommandLine)
{
    TfrmGeraArquivoXML *w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnlTitulo"))->text(),
              QStringLiteral("S A G R E S  -  2016"));
    EXPECT_EQ(w->cboMesSAGRES()->currentText(), QStringLiteral("01 - Janeiro"));
    ASSERT_TRUE(w->period().has_value());
    EXPECT_EQ(w->period()->sqlFrom(), QStringLiteral("'01.01.2016'"));
    EXPECT_EQ(w->period()->firstDay(), QDate(2016, 1, 2));
    EXPECT_FALSE(w->errorPanelShown());

    // The entity through the real picker, shown over its backdrop.
    whenModal<app::TFrmPesquisaEmpresa>([](app::TFrmPesquisaEmpresa *search) {
        QAbstractItemModel *model = search->grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toInt() == 1)
                search->grid()->selectRow(row);
        search->done(1);
    });
    w->btnEntidade()->click();
    EXPECT_EQ(w->edEmpresa()->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblNome()->text(), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO DO PIAUÍ"));
    EXPECT_EQ(w->edUnidade()->text(), QStringLiteral("201034"));
    EXPECT_TRUE(w->chConsolidado()->isChecked());
    EXPECT_TRUE(m_prompter.shown().isEmpty()) << m_prompter.texts().join('\n').toStdString();

    const QString out = folder(QStringLiteral("saída janela"));
    w->edContador()->setText(QStringLiteral("11144477735"));
    w->edGestor()->setText(QStringLiteral("52998224725"));
    w->edCaminho()->setText(out);
    generate(w);

    // The demo's unit without a payment authorizer is logged by the commitments document.
    // January sends the suppliers and agents, among them the demo's deliberate faults.
    ASSERT_TRUE(w->lastResult().has_value());
    EXPECT_EQ(w->lastResult()->status, Status::GeneratedWithErrors)
        << m_prompter.texts().join('\n').toStdString();
    ASSERT_EQ(m_prompter.shown().size(), 1) << m_prompter.texts().join('\n').toStdString();
    EXPECT_EQ(m_prompter.shown()[0].text, kWithErrors);
    EXPECT_EQ(m_prompter.shown()[0].icon, shell::MessageIcon::Warning);
    EXPECT_TRUE(w->btnGeraArq()->isEnabled());
    EXPECT_TRUE(w->btnVisualizar()->isVisibleTo(w));
    EXPECT_TRUE(w->errorPanelShown());
    EXPECT_EQ(w->GTodos()->value(), 0);
    EXPECT_TRUE(w->lblStatus()->text().isEmpty());

    const sagres::GenerationParameters saved =
        sagres::GenerationParameters::read(config::nativePath(config::DEVOLVE_CAMINHO("D")));
    EXPECT_EQ(saved.XML_CAMINHO, out);
    EXPECT_EQ(saved.XML_UNIDADE, QStringLiteral("201034"));
    EXPECT_EQ(saved.XML_CONTADOR, QStringLiteral("111.444.777-35"));
    EXPECT_EQ(saved.XML_GESTOR, QStringLiteral("529.982.247-25"));

    // The command-line tool, on the same data, writes the same document and the same lines.
    const QString cliOut = folder(QStringLiteral("saída cli"));
    QString cliText, cliErrors;
    QTextStream cliStream(&cliText), errStream(&cliErrors);
    const int code = cli::CliApplication().run({"generate", "--month", "01", "--entity", "1",
                                                "--accountant", "111.444.777-35", "--manager",
                                                "529.982.247-25", "--out", cliOut},
                                               cliStream, errStream);
    cliStream.flush();
    errStream.flush();
    ASSERT_EQ(code, int(cli::ExitCode::GeneratedWithErrors)) << cliErrors.toStdString();
    // Each delivery numbers its reconciliation items after the last ones recorded.
    auto numbersAside = [](QByteArray xml) {
        return QString::fromUtf8(xml).replace(
            QRegularExpression(QStringLiteral("<aux:numeroSequencial>\\d+<")),
            QStringLiteral("<aux:numeroSequencial><"));
    };
    for (const QString &file : sagres::GenerationRun::documentFiles()) {
        const QByteArray document = readAll(out + QStringLiteral("/1/") + file);
        ASSERT_FALSE(document.isEmpty()) << file.toStdString();
        EXPECT_EQ(numbersAside(document),
                  numbersAside(readAll(cliOut + QStringLiteral("/1/") + file)))
            << file.toStdString();
    }
    EXPECT_TRUE(readAll(out + QStringLiteral("/1/CadastrosAuxiliares.xml"))
                    .contains("<aux:numeroSequencial>"));
    QStringList cliLines = cliText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(cliLines.isEmpty());
    cliLines.removeFirst(); // the heading
    // The error log follows the status lines; a layout without records shows no count in the
    // window and 0 on the command line.
    const qsizetype log = cliLines.indexOf(QRegularExpression(QStringLiteral("^Log de erros.*")));
    if (log >= 0)
        cliLines = cliLines.mid(0, log);
    cliLines.replaceInStrings(QRegularExpression(QStringLiteral("^(\\w+)\\t0\\t")),
                              QStringLiteral("\\1\t\t"));
    EXPECT_EQ(statusLines(w), cliLines);
    EXPECT_GE(statusLines(w).size(), 4);

    // A double click on a line opens its document in the configured editor, the path passed
    // as one argument (the folder has a space in its name).
    const QString marker = filePath(QStringLiteral("editor-opened.txt"));
    const QString editor = filePath(QStringLiteral("editor.sh"));
    {
        QFile script(editor);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '%1'\n")
                         .arg(marker)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    config::IniFile::writeValues(workspace() + QStringLiteral("/ZOLT.INI"), QStringLiteral("TCEPI"),
                                 {{QStringLiteral("BLOCO_NOTAS"), editor}});
    // The list follows the run to its last line; the first one is scrolled back into view.
    w->lstStatus()->scrollTo(w->lstStatus()->model()->index(0, 0));
    const QRect rect = w->lstStatus()->visualRect(w->lstStatus()->model()->index(0, 0));
    QTest::mouseClick(w->lstStatus()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(w->lstStatus()->viewport(), Qt::LeftButton, {}, rect.center());
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(marker) && clock.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_EQ(QString::fromUtf8(readAll(marker)),
              out + QStringLiteral("/1/CadastrosAuxiliares.xml|1"));

    // The next window starts from the inputs saved by the last run (the command line's).
    mainWindow()->runCommand(QStringLiteral("gerarArquivos"));
    auto *next = qobject_cast<TfrmGeraArquivoXML *>(mainWindow()->activeChild());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->edCaminho()->text(), cliOut);
    EXPECT_EQ(next->edUnidade()->text(), QStringLiteral("201034"));
    EXPECT_EQ(next->edContador()->text(), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(next->edGestor()->text(), QStringLiteral("529.982.247-25"));
}

// However the run is interrupted (the button, closing the window, opening another window in
// its place, ending the program) it stops, leaves no document behind, and nothing crashes.
TEST_F(GenerationWindow, InterruptedRunLeavesNoDocument)
{
    enum class How { Cancelar, CloseWindow, OtherWindow, EndProgram };
    const struct
    {
        How how;
        const char *name;
    } cases[] = {{How::Cancelar, "cancelar"},
                 {How::CloseWindow, "fechar"},
                 {How::OtherWindow, "outra-janela"},
                 {How::EndProgram, "sair"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!mainWindow()->isVisible())
            mainWindow()->show();
        m_prompter.clear();
        QPointer<TfrmGeraArquivoXML> w = openWindow();
        ASSERT_TRUE(w);
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_TRUE(sub);
        const QString out = folder(QStringLiteral("interrompido-") + QLatin1String(c.name));
        fillInputs(w, 0, out);
        app::TFrmPrincipalPI2014 *main = mainWindow();
        switch (c.how) {
        case How::Cancelar:
            duringRun(w, [w] { w->BitParar()->click(); });
            break;
        case How::CloseWindow:
            duringRun(w, [sub] { sub->close(); });
            break;
        case How::OtherWindow:
            duringRun(w, [main] { main->runCommand(QStringLiteral("gerarArquivos")); });
            break;
        case How::EndProgram:
            duringRun(w, [main] { main->close(); });
            break;
        }
        const std::optional<sagres::GenerationResult> result = generate(w);

        ASSERT_TRUE(result.has_value()); // the window was there until the run ended
        EXPECT_EQ(result->status, Status::Cancelled);
        EXPECT_TRUE(m_prompter.texts().contains(kCancelled))
            << m_prompter.texts().join('\n').toStdString();
        EXPECT_FALSE(m_prompter.texts().contains(kSuccess));
        EXPECT_TRUE(QDir(out + QStringLiteral("/1")).entryList(QDir::Files).isEmpty())
            << QDir(out + QStringLiteral("/1")).entryList(QDir::Files).join(' ').toStdString();

        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.how == How::Cancelar) {
            EXPECT_TRUE(w);
            EXPECT_TRUE(w->btnGeraArq()->isEnabled());
            sub->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            EXPECT_FALSE(w) << "the window closes once the run has stopped";
            EXPECT_FALSE(sub);
        }
        if (c.how == How::EndProgram) {
            EXPECT_FALSE(mainWindow()->isVisible()) << "the program ends after the run";
        }
    }
}

// A run that logs problems opens the error panel at the size the user left it, and the size
// is remembered when the window closes.
TEST_F(GenerationWindow, ErrorPanelOpensAtTheRememberedSize)
{
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) "
                                      "VALUES ('9901', '', '2016-02-10')")));
    const QString out = folder(QStringLiteral("com-erros"));
    const QString dataFolder = config::nativePath(config::DEVOLVE_CAMINHO("D"));
    sagres::GenerationParameters::writeErrorPanelPercent(dataFolder, 99);

    TfrmGeraArquivoXML *w = openWindow();
    ASSERT_NE(w, nullptr);
    fillInputs(w, 1, out);
    generate(w);
    EXPECT_EQ(w->lastResult()->status, Status::GeneratedWithErrors);
    EXPECT_TRUE(m_prompter.texts().contains(
        QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")));
    EXPECT_TRUE(w->btnVisualizar()->isVisibleTo(w));
    EXPECT_TRUE(w->errorPanelShown());
    EXPECT_NEAR(w->splitterPercent(), 70, 2);
    QAbstractItemModel *grid = w->DBGridErro()->model();
    ASSERT_GE(grid->rowCount(), 1);
    EXPECT_EQ(grid->headerData(3, Qt::Horizontal).toString(), QStringLiteral("CHAVE"));
    bool listed = false;
    for (int row = 0; row < grid->rowCount(); ++row)
        listed = listed || (grid->index(row, 2).data().toString().trimmed() == "PROGRAMAS" &&
                            grid->index(row, 3).data().toString().trimmed() == "9901");
    EXPECT_TRUE(listed);
    EXPECT_TRUE(statusLines(w).contains(
        QStringLiteral("Programas\t1\tCadastrosAuxiliares.xml\tDados incorretos no arquivo")))
        << statusLines(w).join('\n').toStdString();

    auto *splitter = w->findChild<QSplitter *>(QStringLiteral("PNLERRO"));
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({total * 55 / 100, total - total * 55 / 100});
    const int left = w->splitterPercent();
    EXPECT_NEAR(left, 55, 2);
    mainWindow()->runCommand(QStringLiteral("gerarArquivos")); // closes this one
    EXPECT_EQ(sagres::GenerationParameters::errorPanelPercent(dataFolder), left);

    auto *next = qobject_cast<TfrmGeraArquivoXML *>(mainWindow()->activeChild());
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->errorPanelShown());
    fillInputs(next, 1, out);
    generate(next);
    EXPECT_TRUE(next->errorPanelShown());
    EXPECT_NEAR(next->splitterPercent(), left, 2);

    // The next press empties the log before its checks: their messages are shown with the
    // status list over the whole height, not over the last run's error grid.
    next->edContador()->clear();
    bool panelAtMessage = true;
    m_prompter.onMessage = [&](const QString &) { panelAtMessage = next->errorPanelShown(); };
    generate(next);
    m_prompter.onMessage = nullptr;
    EXPECT_EQ(next->lastResult()->stoppedAtCheck, 9);
    EXPECT_FALSE(panelAtMessage);
    EXPECT_FALSE(next->errorPanelShown());
    EXPECT_EQ(next->DBGridErro()->model()->rowCount(), 0);

    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM TABPROGRAMA WHERE PROGRAMA = '9901'")));
}

// The exception window's "reconnect" replaces the data module's connection while the window is
// open: the next run uses the new one, and the entity picker and the report too.
TEST_F(GenerationWindow, RunAfterAReconnectionUsesTheNewConnection)
{
    TfrmGeraArquivoXML *w = openWindow();
    ASSERT_NE(w, nullptr);
    const QString before = db().connectionName();
    m_startup->dataModule()->reconnect();
    ASSERT_NE(db().connectionName(), before);
    ASSERT_FALSE(QSqlDatabase::contains(before)); // the old connection is gone

    fillInputs(w, 0, folder(QStringLiteral("depois-reconexao")));
    // Earlier deliveries of the suite may have sent suppliers in later months: January then
    // asks before it resets their references, and goes on.
    m_prompter.queueAnswer(1);
    generate(w);
    ASSERT_TRUE(w->lastResult().has_value());
    // The demo's deliberate faults are logged; the documents are written through the new one.
    EXPECT_EQ(w->lastResult()->status, Status::GeneratedWithErrors)
        << m_prompter.texts().join('\n').toStdString();
}

// An entity code typed by hand gives that entity's name and unit, as the search does; a code
// that names no entity is refused before any run, with its own message.
TEST_F(GenerationWindow, TypedEntityCodeResolvesLikeTheSearch)
{
    TfrmGeraArquivoXML *w = openWindow();
    ASSERT_NE(w, nullptr);
    fillInputs(w, 1, folder(QStringLiteral("typed")));
    const auto chamber = sagres::EntitySearch::find(db(), 2);
    ASSERT_TRUE(chamber.has_value());
    w->edEmpresa()->setText(QStringLiteral("2"));
    EXPECT_TRUE(w->resolveTypedEntity());
    EXPECT_EQ(w->lblNome()->text(), chamber->NOME);
    EXPECT_EQ(w->edUnidade()->text(), chamber->courtCode());
    EXPECT_TRUE(m_prompter.shown().isEmpty());

    w->edEmpresa()->setText(QStringLiteral("999"));
    w->gerarArquivos();
    EXPECT_EQ(m_prompter.texts(), QStringList{"Entidade Contábil 999 não encontrada!"});
    EXPECT_TRUE(w->lblNome()->text().isEmpty());
    EXPECT_FALSE(w->lastResult().has_value()); // no run started
}

// A check that reports shows its report in the preview, over the window, and the run goes on
// once the preview is closed and the question answered.
TEST_F(GenerationWindow, CheckReportOpensInThePreview)
{
    QSqlQuery q(db());
    for (const QString &statement : demo::DemoFaults::find("dotacao-orcamento")->statements(2016))
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
    TfrmGeraArquivoXML *w = openWindow();
    ASSERT_NE(w, nullptr);
    fillInputs(w, 0, folder(QStringLiteral("com-relatorio")));
    m_prompter.setDefaultAnswer(1); // "Deseja Gerar os Arquivos mesmo Assim?" Yes
    QString previewTitle;
    int previewPages = 0;
    whenModal<app::ReportPreviewDialog>([&](app::ReportPreviewDialog *preview) {
        previewTitle = preview->windowTitle();
        previewPages = preview->pages().pageCount();
        preview->close();
    });
    generate(w);
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE DESORC SET DOTAC = DOTAC - 1000 WHERE FICHA = "
                                      "(SELECT FIRST 1 D.FICHA FROM DESDIS D INNER JOIN DESORC O "
                                      "ON O.FICHA = D.FICHA WHERE D.EMPRESA = 1 AND D.DOTAC > 0 "
                                      "ORDER BY D.FICHA)")));

    EXPECT_EQ(previewTitle, QStringLiteral("INCONSISTÊNCIA NAS CARACTERISTICAS DA FICHA"));
    EXPECT_GE(previewPages, 1);
    ASSERT_TRUE(w->lastResult().has_value());
    EXPECT_NE(w->lastResult()->status, Status::StoppedByCheck);
    EXPECT_EQ(m_prompter.texts().value(0), QStringLiteral("Deseja Gerar os Arquivos mesmo Assim?"));
}
