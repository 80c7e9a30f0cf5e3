#pragma once

#include "app/QtRunMonitor.h"
#include "sagres/GenerationForm.h"
#include "sagres/GenerationInputs.h"
#include "sagres/GenerationResult.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTreeView;

namespace zolt::pcasp {
class IPCASP;
}
namespace zolt::config {
class Workspace;
}
namespace zolt::data {
class Tdm;
}
namespace zolt::sagres {
struct EntityChoice;
class GenerationWorker;
} // namespace zolt::sagres
namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

class GenerationStatusPanel;
class ReportPreviewSink;

// "Gerar Arquivos": the month, the entity, the CPFs and the output folder of a SAGRES delivery,
// the run with its status lines and progress, and the error panel with "Imprimir Erros".
// The run itself is GenerationRun, the same one the command-line tool drives; this window only
// feeds it the controls' values and shows what it reports.
//
// The run works on a thread of its own (GenerationWorker) and the window is its view: the
// inputs and "Gerar Arquivos" are disabled while it runs, "Cancelar" cancels it, and its
// progress, status lines and questions arrive as queued calls. Closing the window (or the
// program, or opening another window in its place) during a run cancels the run and closes once
// the run has ended.
class TfrmGeraArquivoXML : public QWidget
{
    Q_OBJECT
    // True while a delivery runs on its worker (the window is then a view of the run).
    Q_PROPERTY(bool busy READ isRunning)
public:
    // Reads the client record and TCEPIPARAM.ini at once. user: the launch user (design-time
    // trace). Throws config::ConfigError when the configuration's path codes cannot be resolved.
    TfrmGeraArquivoXML(data::Tdm &tdm, const config::Workspace &workspace,
                       shell::Prompter &prompter, const QString &user, QWidget *parent = nullptr);
    ~TfrmGeraArquivoXML() override;

    // The buttons' actions.
    void gerarArquivos();
    void cancelar();
    void pickEntity();
    void pickFolder();
    void imprimirErros();
    // What the entity picker does with its answer.
    void applyEntity(const sagres::EntityChoice &choice);
    // A code typed by hand resolves as the picker's answer does; false (after the message)
    // when it names no entity.
    bool resolveTypedEntity();
    // Double click on a status line.
    void openStatusFile(int row);

    bool isRunning() const;
    sagres::GenerationWorker &run() const { return *m_run; }
    std::optional<sagres::GenerationResult> lastResult() const { return m_lastResult; }
    std::optional<sagres::Period> period() const { return m_period; }
    QString exerciseYear() const { return m_year; }
    // The upper panel's share of the splitter, as PNLERRO stores it (99: no error panel).
    int splitterPercent() const;
    bool errorPanelShown() const;

    QComboBox *cboMesSAGRES() const { return m_cboMes; }
    QLineEdit *edEmpresa() const { return m_edEmpresa; }
    QLabel *lblNome() const { return m_lblNome; }
    QLineEdit *edUnidade() const { return m_edUnidade; }
    QCheckBox *chConsolidado() const { return m_chConsolidado; }
    QLineEdit *edContador() const { return m_edContador; }
    QLineEdit *edGestor() const { return m_edGestor; }
    QLineEdit *edCaminho() const { return m_edCaminho; }
    QTreeView *lstStatus() const;
    QTableView *DBGridErro() const;
    QProgressBar *GTodos() const { return m_gTodos; }
    QProgressBar *GParte() const { return m_gParte; }
    QLabel *lblStatus() const { return m_lblStatus; }
    QPushButton *btnGeraArq() const { return m_btnGeraArq; }
    QPushButton *BitParar() const { return m_bitParar; }
    QPushButton *btnVisualizar() const { return m_btnVisualizar; }
    QPushButton *btnEntidade() const { return m_btnEntidade; }
    QPushButton *btnAbrir() const { return m_btnAbrir; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<const pcasp::IPCASP> planEngine() const;
    QWidget *buildTitle();
    QWidget *buildInputs();
    QWidget *buildButtons();
    QWidget *buildProgress();
    QWidget *buildLists();
    QWidget *buildLegend();
    void formShow();
    void monthChanged();
    sagres::GenerationInputs currentInputs() const;
    void connectRun();
    void errorLogReset();
    void prepareForRun();
    void runEnded();
    void finishRun(const sagres::GenerationResult &result);
    void focusInput(sagres::InputField field);
    void setInputsEnabled(bool enabled);
    void closeAfterRun();
    void watchMainWindow();

    data::Tdm &m_tdm;
    shell::Prompter &m_prompter;
    QString m_user;
    QString m_resolvedEntity; // the code whose name and unit the inputs show
    bool m_resolving = false;
    QString m_year;
    std::unique_ptr<sagres::GenerationWorker> m_run;
    std::unique_ptr<QtRunMonitor> m_monitor;
    std::unique_ptr<ReportPreviewSink> m_reportSink;
    std::optional<sagres::Period> m_period;
    std::optional<sagres::GenerationResult> m_lastResult;
    bool m_closeAfterRun = false;
    bool m_endProgramAfterRun = false;
    QPointer<QWidget> m_mainWindow;

    QWidget *m_inputs = nullptr;
    QComboBox *m_cboMes = nullptr;
    QLineEdit *m_edEmpresa = nullptr;
    QLabel *m_lblNome = nullptr;
    QLineEdit *m_edUnidade = nullptr;
    QCheckBox *m_chConsolidado = nullptr;
    QLineEdit *m_edContador = nullptr;
    QLineEdit *m_edGestor = nullptr;
    QLineEdit *m_edCaminho = nullptr;
    QPushButton *m_btnEntidade = nullptr;
    QPushButton *m_btnAbrir = nullptr;
    QPushButton *m_btnGeraArq = nullptr;
    QPushButton *m_bitParar = nullptr;
    QPushButton *m_btnVisualizar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_lblStatus = nullptr;
    QProgressBar *m_gTodos = nullptr;
    QProgressBar *m_gParte = nullptr;
    GenerationStatusPanel *m_lists = nullptr;
};

} // namespace zolt::app
