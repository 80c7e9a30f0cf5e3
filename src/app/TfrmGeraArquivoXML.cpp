/*
 * A window that collects the month, entity, unit, the two CPFs and the target folder, then runs
 * the file generation on a GenerationWorker and shows its progress, status list and error log. The
 * constructor builds the progress widgets first, because the run monitor takes the bars and label.
 * It then creates the worker with the workspace's environment and the plan engine and connects the
 * worker's signals, all before the layout asks the worker for its lists. gerarArquivos() resolves
 * the typed entity, locks the inputs and starts the run. finishRun() unlocks the inputs and
 * refreshes the lists, then either focuses the input the result names or carries out a close asked
 * for during the run.
 */
#include "app/TfrmGeraArquivoXML.h"

#include "app/BackdropWindow.h"
#include "app/CpfCursorGuard.h"
#include "app/ErrorBoundary.h"
#include "app/ErrorReportCommand.h"
#include "app/GenerationStatusPanel.h"
#include "app/ReportPreviewSink.h"
#include "app/StatusListModel.h"
#include "app/TFrmPesquisaEmpresa.h"
#include "app/TFrmPrincipalPI2014.h"
#include "app/TfrmOpenDiretorio.h"
#include "data/DatabaseError.h"
#include "data/Tdm.h"
#include "report/ReportClient.h"
#include "sagres/EntitySearch.h"
#include "sagres/GenerationError.h"
#include "sagres/GenerationParameters.h"
#include "sagres/GenerationWorker.h"
#include "sagres/RunSetup.h"
#include "shell/Prompter.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/NativePath.h"
#include "shell/config/Workspace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace zolt::app {

using sagres::GenerationForm;
using sagres::GenerationParameters;
using sagres::GenerationResult;
using sagres::InputField;

namespace {

// Each "9" asks for a digit, eleven in CPF grouping, and "_" is the character shown in positions
// not yet filled.
const QString kCpfMask = QStringLiteral("999.999.999-99;_");

QLineEdit *cpfEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setInputMask(kCpfMask);
    // Both CPF boxes come from this helper, so both get the same mask and cursor guard.
    CpfCursorGuard::install(edit);
    return edit;
}

QPushButton *button(const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TfrmGeraArquivoXML::TfrmGeraArquivoXML(data::Tdm &tdm, const config::Workspace &workspace,
                                       shell::Prompter &prompter, const QString &user,
                                       QWidget *parent)
    : QWidget(parent), m_tdm(tdm), m_prompter(prompter), m_user(user)
{
    setObjectName(QStringLiteral("frmGeraArquivoXML"));
    setWindowTitle(QStringLiteral("Gerar Arquivos"));
    // The progress box is built ahead of the rest, because the monitor on the next line is given
    // the two bars and the status label it creates; the box joins the layout later.
    QWidget *progress = buildProgress();
    m_monitor = std::make_unique<QtRunMonitor>(m_gTodos, m_gParte, m_lblStatus);
    // m_year is text: it is appended to the title and turned into a number with toInt() in
    // monthChanged().
    m_year = sagres::RunSetup::exerciseYear(m_tdm.Conexao(), m_tdm.workingYear());
    sagres::GenerationEnvironment environment =
        sagres::GenerationEnvironment::fromWorkspace(workspace, QSqlDatabase(), m_year);
    // planEngine() gives null when the data module cannot supply the engine; the worker is still
    // created.
    environment.PCASP_OBJ = planEngine();
    m_run = std::make_unique<sagres::GenerationWorker>(std::move(environment),
                                                       m_tdm.suiteConnectionOpener(), m_prompter);
    m_reportSink = std::make_unique<ReportPreviewSink>(m_prompter, this);
    m_run->setReportSink(m_reportSink.get());
    // This happens before the layout, and buildLists() below reads the worker's status list and
    // error log, so m_run must already exist at that point.
    connectRun();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTitle());
    layout->addWidget(buildInputs());
    layout->addWidget(buildButtons());
    layout->addWidget(progress);
    layout->addWidget(buildLists(), 1);
    layout->addWidget(buildLegend());
    formShow();
}

TfrmGeraArquivoXML::~TfrmGeraArquivoXML()
{
    // The window only closes once its run has unwound; this is the last guard.
    if (m_run)
        m_run->cancel();
}

QWidget *TfrmGeraArquivoXML::buildTitle()
{
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("pnlTitulo"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    // The title is six points larger than the default font, and bold.
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    m_title->setFont(font);
    return m_title;
}

QWidget *TfrmGeraArquivoXML::buildInputs()
{
    m_inputs = new QWidget;
    auto *form = new QFormLayout(m_inputs);
    m_cboMes = new QComboBox;
    m_cboMes->setObjectName(QStringLiteral("cboMesSAGRES"));
    m_cboMes->addItems(GenerationForm::monthItems());
    form->addRow(QStringLiteral("Mês de Referência:"), m_cboMes);

    m_edEmpresa = new QLineEdit;
    m_edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    m_edEmpresa->setMaximumWidth(90);
    m_btnEntidade = button(QStringLiteral("..."), "btnEntidade");
    m_lblNome = new QLabel;
    m_lblNome->setObjectName(QStringLiteral("lblNome"));
    auto *entity = new QHBoxLayout;
    entity->addWidget(m_edEmpresa);
    entity->addWidget(m_btnEntidade);
    entity->addWidget(m_lblNome, 1);
    form->addRow(QStringLiteral("Entidade Contábil:"), entity);

    m_edUnidade = new QLineEdit;
    m_edUnidade->setObjectName(QStringLiteral("edUnidade"));
    m_edUnidade->setMaximumWidth(90);
    m_chConsolidado = new QCheckBox(QStringLiteral("Exportar Dados Consolidados"));
    m_chConsolidado->setObjectName(QStringLiteral("chConsolidado"));
    // Consolidated starts checked; choosing an entity later sets it from what
    // GenerationForm::entityChosen returns.
    m_chConsolidado->setChecked(true);
    auto *unit = new QHBoxLayout;
    unit->addWidget(m_edUnidade);
    unit->addWidget(m_chConsolidado, 1);
    form->addRow(QStringLiteral("Unidade Gestora:"), unit);

    m_edContador = cpfEdit("edContador");
    m_edGestor = cpfEdit("edGestor");
    form->addRow(QStringLiteral("CPF do Contador:"), m_edContador);
    form->addRow(QStringLiteral("CPF do Gestor:"), m_edGestor);

    m_edCaminho = new QLineEdit;
    m_edCaminho->setObjectName(QStringLiteral("edCaminho"));
    m_btnAbrir = button(QStringLiteral("..."), "btnAbrir");
    auto *folder = new QHBoxLayout;
    folder->addWidget(m_edCaminho, 1);
    folder->addWidget(m_btnAbrir);
    form->addRow(QStringLiteral("Gerar em:"), folder);

    connect(m_cboMes, &QComboBox::currentIndexChanged, this,
            ErrorBoundary::guard([this] { monthChanged(); }));
    connect(m_btnEntidade, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmGeraArquivoXML::pickEntity));
    // Leaving the entity box resolves the typed code at once; gerarArquivos() resolves it again in
    // case the box was never left.
    connect(m_edEmpresa, &QLineEdit::editingFinished, this,
            ErrorBoundary::guard([this] { resolveTypedEntity(); }));
    connect(m_btnAbrir, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmGeraArquivoXML::pickFolder));
    return m_inputs;
}

QWidget *TfrmGeraArquivoXML::buildButtons()
{
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    m_btnGeraArq = button(QStringLiteral("Gerar Arquivos"), "btnGeraArq");
    m_bitParar = button(QStringLiteral("Cancelar"), "BitParar");
    m_btnVisualizar = button(QStringLiteral("Imprimir Erros"), "btnVisualizar");
    // The button stays hidden until a finished run reports a saved error log.
    m_btnVisualizar->hide();
    layout->addWidget(m_btnGeraArq);
    layout->addWidget(m_bitParar);
    layout->addWidget(m_btnVisualizar);
    layout->addStretch(1);
    connect(m_btnGeraArq, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmGeraArquivoXML::gerarArquivos));
    connect(m_bitParar, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmGeraArquivoXML::cancelar));
    connect(m_btnVisualizar, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmGeraArquivoXML::imprimirErros));
    return bar;
}

QWidget *TfrmGeraArquivoXML::buildProgress()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    m_lblStatus = new QLabel;
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_gParte = new QProgressBar;
    m_gParte->setObjectName(QStringLiteral("GParte"));
    m_gTodos = new QProgressBar;
    m_gTodos->setObjectName(QStringLiteral("GTodos"));
    for (QProgressBar *bar : {m_gParte, m_gTodos}) {
        // A 0..1 range at value 0 shows empty bars until the run monitor updates them.
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    layout->addWidget(m_lblStatus);
    layout->addWidget(m_gParte);
    layout->addWidget(m_gTodos);
    return box;
}

QWidget *TfrmGeraArquivoXML::buildLists()
{
    // The panel shows the worker's own status list and error log, so what it displays changes as
    // the run fills them.
    m_lists = new GenerationStatusPanel(m_run->statusList(), m_run->errorLog());
    connect(m_lists, &GenerationStatusPanel::statusLineActivated, this,
            ErrorBoundary::guard(this, &TfrmGeraArquivoXML::openStatusFile));
    return m_lists;
}

QWidget *TfrmGeraArquivoXML::buildLegend()
{
    auto *legend = new QWidget;
    auto *layout = new QHBoxLayout(legend);
    using sagres::StatusState;
    for (StatusState state : {StatusState::WithErrors, StatusState::Correct, StatusState::Filling,
                              StatusState::NothingFound}) {
        auto *icon = new QLabel;
        icon->setPixmap(StatusListModel::icon(state).pixmap(16, 16));
        layout->addWidget(icon);
        layout->addWidget(new QLabel(StatusListModel::legend(state)));
        layout->addSpacing(16);
    }
    layout->addStretch(1);
    return legend;
}

// The window's first look: the year in the title, the inputs of the last run, the whole
// height for the status list and January selected.
void TfrmGeraArquivoXML::formShow()
{
    // The title reads "S A G R E S  -  " followed by the year text.
    m_title->setText(QStringLiteral("S A G R E S  -  ") + m_year);
    // Only the folder, unit and CPFs are restored from the data folder; the entity starts empty
    // and the month at the first item.
    const GenerationParameters saved = GenerationParameters::read(m_run->environment().dataFolder);
    m_edCaminho->setText(saved.XML_CAMINHO);
    m_edUnidade->setText(saved.XML_UNIDADE);
    m_edContador->setText(saved.XML_CONTADOR);
    m_edGestor->setText(saved.XML_GESTOR);
    m_lists->hideErrors();
    // After addItems the combo is already at index 0, so this emits no change signal, and
    // monthChanged() is called directly.
    m_cboMes->setCurrentIndex(0);
    monthChanged();
}

void TfrmGeraArquivoXML::monthChanged()
{
    // The separator line keeps the period of the month chosen before it.
    if (auto period = GenerationForm::periodOf(m_cboMes->currentText(), m_year.toInt()))
        m_period = period;
}

sagres::GenerationInputs TfrmGeraArquivoXML::currentInputs() const
{
    sagres::GenerationInputs inputs;
    // The month sent is the first two characters of the chosen item; the same slice names the
    // status file in openStatusFile().
    inputs.month = m_cboMes->currentText().left(2);
    inputs.entity = m_edEmpresa->text().trimmed();
    inputs.entityName = m_lblNome->text();
    inputs.unit = m_edUnidade->text();
    inputs.consolidated = m_chConsolidado->isChecked();
    inputs.cpfContador = m_edContador->text();
    inputs.cpfGestor = m_edGestor->text();
    inputs.basePath = m_edCaminho->text();
    inputs.user = m_user;
    inputs.answers = sagres::QuestionPolicy::Ask;
    return inputs;
}

bool TfrmGeraArquivoXML::errorPanelShown() const
{
    return m_lists->errorsShown();
}

int TfrmGeraArquivoXML::splitterPercent() const
{
    return m_lists->upperPercent();
}

QTreeView *TfrmGeraArquivoXML::lstStatus() const
{
    return m_lists->lstStatus();
}

QTableView *TfrmGeraArquivoXML::DBGridErro() const
{
    return m_lists->DBGridErro();
}

bool TfrmGeraArquivoXML::isRunning() const
{
    return m_run && m_run->isRunning();
}

// The data module owns the engine, and a reconnection replaces it: the run borrows the one of
// now. Without one, a month with entries stops with a message.
std::shared_ptr<const pcasp::IPCASP> TfrmGeraArquivoXML::planEngine() const
{
    try {
        // The empty deleter means releasing the pointer never deletes the data module's engine. A
        // DatabaseError from PCASP_OBJ() gives null instead of an engine.
        return std::shared_ptr<const pcasp::IPCASP>(&m_tdm.PCASP_OBJ(),
                                                    [](const pcasp::IPCASP *) {});
    } catch (const data::DatabaseError &) {
        return nullptr;
    }
}

void TfrmGeraArquivoXML::gerarArquivos()
{
    // A second click while a run is under way is ignored.
    if (isRunning())
        return;
    // A code typed and not yet resolved would run with the previous entity's unit and name.
    if (!resolveTypedEntity())
        return;
    // Only "Cancelar" may reach a run: the inputs it was started with stay as they are.
    m_btnGeraArq->setEnabled(false);
    m_btnVisualizar->setEnabled(false);
    // The inputs are re-enabled only in finishRun(), after the worker reports its result.
    setInputsEnabled(false);
    // The run opens its own connection on its thread, to the data module's database of now: a
    // reconnection since the window opened reaches it.
    m_run->setConnectionOpener(m_tdm.suiteConnectionOpener());
    // The engine is fetched again here, so a reconnection since the constructor gives the run the
    // current engine.
    m_run->setPlanEngine(planEngine());
    m_run->start(currentInputs());
}

void TfrmGeraArquivoXML::cancelar()
{
    if (isRunning())
        m_run->cancel();
}

void TfrmGeraArquivoXML::connectRun()
{
    using sagres::GenerationWorker;
    // The monitor is captured as a raw pointer; m_monitor keeps it alive as long as the window and
    // its connections.
    QtRunMonitor *bars = m_monitor.get();
    connect(m_run.get(), &GenerationWorker::errorLogReset, this, [this] { errorLogReset(); });
    connect(m_run.get(), &GenerationWorker::runStarted, this, [this, bars](int layouts) {
        bars->runStarted(layouts);
        prepareForRun();
    });
    connect(m_run.get(), &GenerationWorker::runEnded, this, [this, bars] {
        bars->runEnded();
        runEnded();
    });
    connect(m_run.get(), &GenerationWorker::layoutTitle, this,
            [bars](const QString &title) { bars->layoutTitle(title); });
    connect(m_run.get(), &GenerationWorker::recordsStarted, this,
            [bars](int total) { bars->recordsStarted(total); });
    connect(m_run.get(), &GenerationWorker::recordsDone, this,
            [bars](int done) { bars->recordsDone(done); });
    connect(m_run.get(), &GenerationWorker::layoutDone, this, [bars] { bars->layoutDone(); });
    // Among the worker's signals, only the final result is handled under ErrorBoundary::guard.
    connect(m_run.get(), &GenerationWorker::finished, this,
            ErrorBoundary::guard(
                [this](const sagres::GenerationResult &result) { finishRun(result); }));
}

// The checks are about to run on an emptied log: the status list gets the whole height again,
// so the grid of the last run's problems is not left open over the new run's messages.
void TfrmGeraArquivoXML::errorLogReset()
{
    m_lists->hideErrors();
    m_lists->refreshErrors();
}

// The documents are about to be built: a fresh status list and no error panel.
void TfrmGeraArquivoXML::prepareForRun()
{
    m_lists->resetStatus();
    m_btnVisualizar->hide();
    // The button is both hidden and disabled: finishRun() shows it only when the log was saved,
    // and runEnded() enables it again.
    m_btnVisualizar->setEnabled(false);
    m_btnGeraArq->setEnabled(false);
    m_lists->hideErrors();
}

void TfrmGeraArquivoXML::runEnded()
{
    m_btnGeraArq->setEnabled(true);
    // runEnded() restores the buttons but not the inputs; finishRun() unlocks those.
    m_bitParar->setEnabled(true);
    m_btnVisualizar->setEnabled(true);
}

void TfrmGeraArquivoXML::finishRun(const GenerationResult &result)
{
    m_lastResult = result;
    m_btnGeraArq->setEnabled(true);
    setInputsEnabled(true);
    // A refused run leaves the lists as they were, so the previous run's status and error panel
    // stay on screen.
    if (result.status != GenerationResult::Status::Refused) {
        m_lists->resetStatus();
        m_lists->refreshErrors();
        m_btnVisualizar->setVisible(result.errorLogSaved);
        if (m_run->errorLog().hasErrors())
            m_lists->showErrors(
                GenerationParameters::errorPanelPercent(m_run->environment().dataFolder));
        else
            m_lists->hideErrors();
    }
    // A close asked for during the run is carried out now, and the focus is not moved into a
    // window that is going away.
    if (m_closeAfterRun || m_endProgramAfterRun) {
        closeAfterRun();
    } else {
        focusInput(result.focus);
    }
    // An error no check foresaw goes on to the program's exception handler, as a value.
    if (result.status == GenerationResult::Status::Failure && result.failure)
        ErrorBoundary::report(result.failure);
}

void TfrmGeraArquivoXML::focusInput(InputField field)
{
    QWidget *target = nullptr;
    switch (field) {
    case InputField::Month:
        target = m_cboMes;
        break;
    case InputField::Entity:
        target = m_edEmpresa;
        break;
    case InputField::Unit:
        target = m_edUnidade;
        break;
    case InputField::Folder:
        target = m_edCaminho;
        break;
    case InputField::Accountant:
        target = m_edContador;
        break;
    case InputField::Manager:
        target = m_edGestor;
        break;
    case InputField::None:
        break;
    }
    // InputField::None leaves the focus where it is.
    if (target)
        target->setFocus();
}

void TfrmGeraArquivoXML::setInputsEnabled(bool enabled)
{
    m_inputs->setEnabled(enabled);
}

void TfrmGeraArquivoXML::pickEntity()
{
    TFrmPesquisaEmpresa search(m_tdm.Conexao(), this);
    // Only result 1 counts as a choice; any other result leaves the entity inputs unchanged.
    if (BackdropWindow::showOver(&search) != 1)
        return;
    if (const auto choice = search.chosen())
        applyEntity(*choice);
}

void TfrmGeraArquivoXML::applyEntity(const sagres::EntityChoice &choice)
{
    // The current unit text goes in with the chosen entity. The returned code, name, unit and
    // consolidated flag then replace what the boxes show.
    const GenerationForm::EntityInputs inputs = GenerationForm::entityChosen(
        choice.EMPRESA, choice.NOME, choice.courtCode(), choice.TIPO, m_edUnidade->text());
    m_edEmpresa->setText(inputs.entity);
    m_lblNome->setText(inputs.name);
    m_edUnidade->setText(inputs.unit);
    if (inputs.warnNoUnit) {
        m_prompter.message(GenerationForm::noUnitWarningText(), QStringLiteral("Atenção"),
                           shell::MessageIcon::Warning);
    }
    m_chConsolidado->setChecked(inputs.consolidated);
    // Recording the resolved code keeps resolveTypedEntity() from looking it up again when the box
    // loses focus.
    m_resolvedEntity = inputs.entity;
    m_edEmpresa->setFocus();
}

bool TfrmGeraArquivoXML::resolveTypedEntity()
{
    const QString typed = m_edEmpresa->text().trimmed();
    // An empty box, a code already resolved, or a resolution already under way each count as
    // success without a lookup, so pressing "Gerar Arquivos" with the entity box empty goes on to
    // the run.
    if (typed.isEmpty() || typed == m_resolvedEntity || m_resolving)
        return true;
    // The message box takes the focus: no second resolution while it is shown.
    m_resolving = true;
    bool numeric = false;
    // Text that is not a number, e.g. "12a", is never looked up and is reported as not found.
    const int code = typed.toInt(&numeric);
    const auto choice = numeric ? sagres::EntitySearch::find(m_tdm.Conexao(), code)
                                : std::optional<sagres::EntityChoice>();
    if (choice) {
        applyEntity(*choice);
    } else {
        m_lblNome->clear();
        m_prompter.message(GenerationForm::entityNotFoundText(typed), QStringLiteral("Atenção"),
                           shell::MessageIcon::Warning);
        m_edEmpresa->setFocus();
    }
    // The flag is cleared only after the message box has closed, so an editingFinished raised
    // while the box held the focus returned early above.
    m_resolving = false;
    // A false result stops gerarArquivos() before anything is locked or started.
    return choice.has_value();
}

void TfrmGeraArquivoXML::pickFolder()
{
    TfrmOpenDiretorio chooser(m_prompter, m_edCaminho->text(), this);
    // The chooser's result code is ignored. The selected folder is taken only when it is non-empty
    // and, converted to a native path, names an existing directory.
    BackdropWindow::showOver(&chooser);
    const QString folder = chooser.DiretorioSelecionado();
    if (!folder.isEmpty() && QFileInfo(config::nativePath(folder)).isDir())
        m_edCaminho->setText(folder);
}

void TfrmGeraArquivoXML::imprimirErros()
{
    ErrorReportCommand::run(report::ReportClient::read(m_tdm.Conexao()),
                            m_run->environment().programFolder, m_prompter, this);
}

void TfrmGeraArquivoXML::openStatusFile(int row)
{
    const auto &lines = m_run->statusList().lines();
    // A row outside the status list's lines is ignored.
    if (row < 0 || row >= lines.size())
        return;
    // The editor is looked up at each double click, so one set in ZOLT.INI counts at once.
    const QString editor = config::ConfigLocator::readZoltIni().value(
        QStringLiteral("TCEPI"), QStringLiteral("BLOCO_NOTAS"));
    // When statusFileLaunch gives no launch, nothing starts; otherwise the program runs detached
    // from this window.
    const auto launch = GenerationForm::statusFileLaunch(
        m_edCaminho->text(), m_cboMes->currentText().left(2), lines.at(row).file, editor);
    if (launch)
        QProcess::startDetached(launch->program, launch->arguments);
}

void TfrmGeraArquivoXML::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // This is called on every show; watchMainWindow() connects only once for each main window.
    watchMainWindow();
}

// Opening another window in this one's place, or ending the program, asks this window to close
// first; a run under way is cancelled then.
void TfrmGeraArquivoXML::watchMainWindow()
{
    auto *main = qobject_cast<TFrmPrincipalPI2014 *>(window());
    // A repeated show under the same main window returns here, so the connection and the event
    // filter are added only once.
    if (!main || m_mainWindow == main)
        return;
    m_mainWindow = main;
    // When the main window announces that this window is closing, a run under way is cancelled.
    connect(main, &TFrmPrincipalPI2014::childClosing, this,
            ErrorBoundary::guard([this](QWidget *child) {
                if (child == this)
                    cancelar();
            }));
    // The filter sees the main window's close events before the main window handles them.
    main->installEventFilter(this);
}

bool TfrmGeraArquivoXML::eventFilter(QObject *watched, QEvent *event)
{
    // A close of the main window during a run only sets the flag. The event passes on unchanged,
    // and closeAfterRun() closes the main window once the run ends.
    if (watched == m_mainWindow && event->type() == QEvent::Close && isRunning())
        m_endProgramAfterRun = true;
    return QWidget::eventFilter(watched, event);
}

void TfrmGeraArquivoXML::closeEvent(QCloseEvent *event)
{
    if (isRunning()) {
        // The run stops at its next record (or its statement is stopped), and the window closes
        // when it has ended.
        m_run->cancel();
        m_closeAfterRun = true;
        // Ignoring the event keeps the window open; finishRun() calls closeAfterRun() once the
        // worker reports.
        event->ignore();
        return;
    }
    try {
        // The splitter percentage is saved on every close that goes through. A write failure is
        // shown in a message but does not stop the close.
        GenerationParameters::writeErrorPanelPercent(m_run->environment().dataFolder,
                                                     splitterPercent());
    } catch (const sagres::GenerationError &error) {
        m_prompter.message(error.message(), QStringLiteral("Erro"), shell::MessageIcon::Error);
    }
    QWidget::closeEvent(event);
}

void TfrmGeraArquivoXML::closeAfterRun()
{
    const bool endProgram = m_endProgramAfterRun;
    // Both flags are cleared first, so a later run's end does not close the window again.
    m_closeAfterRun = m_endProgramAfterRun = false;
    // The QPointer becomes null if the main window is destroyed meanwhile, and the deferred close
    // below is then skipped.
    QPointer<QWidget> main = m_mainWindow;
    // Inside an MDI area the subwindow frame is closed instead of only this widget; outside one,
    // the widget closes itself.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
    if (endProgram && main)
        QTimer::singleShot(0, main, [main] { main->close(); });
}

} // namespace zolt::app
