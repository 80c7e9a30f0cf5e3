/*
 * Maps the main window's command ids to the windows and external programs that serve them. factory
 * and externalRunner each return a lambda holding references to the data module, prompter and
 * workspace, so those must outlive every use of the lambdas. Both lambdas read the workspace
 * settings when a command runs, not when they are built. A few windows receive a function and read
 * the connection on each use; the others get the connection as it is when they are created.
 */
#include "app/AppWindows.h"

#include "annexes/PublishRight.h"
#include "app/RegistryPickers.h"
#include "app/TFConfereSaldo.h"
#include "app/TFM9.h"
#include "app/TFSagreEntidade.h"
#include "app/TFrmAgPolitico.h"
#include "app/TFrmRelacionarCATEC.h"
#include "app/TermWindow.h"
#include "app/TfrmAcertaCODLO_RP.h"
#include "app/TfrmAcertaContaBancariaTipo.h"
#include "app/TfrmAcertaFornecedorPI.h"
#include "app/TfrmAcerto.h"
#include "app/TfrmAnexosTCE.h"
#include "app/TfrmCaminhoNotas.h"
#include "app/TfrmContaCorrentePI.h"
#include "app/TfrmGeraArquivoXML.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "data/Tdm.h"
#include "settings/CollectorPathSetting.h"
#include "shell/ExternalPrograms.h"
#include "shell/LaunchContract.h"
#include "shell/config/ConfigError.h"
#include "shell/config/Workspace.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QSqlQuery>
#include <QUrl>

namespace zolt::app {

namespace {

// The budget units to relate an entity to: a plain pick list of TABUNIDADE until the
// registry's own unit search exists. Giving no choice clears the unit, as the search does.
// A failure to read the units reaches the exception window (the picker runs in a guarded slot).
std::optional<QString> pickBudgetUnit(const QSqlDatabase &db, QWidget *parent)
{
    // Codes and labels are kept in two parallel lists so that the chosen label can be mapped back
    // to its code by position.
    QSqlQuery query =
        data::SqlGateway::run(db, QStringLiteral("ler as unidades orçamentárias"),
                              QStringLiteral("SELECT CODLO, NOME FROM TABUNIDADE ORDER BY CODLO"));
    QStringList items;
    QStringList codes;
    while (query.next()) {
        const QString code = data::SqlValue::read(query, 0).toString();
        codes << code;
        items << code + QStringLiteral(" - ") + data::SqlValue::read(query, 1).toString();
    }
    bool ok = false;
    // The list is not editable and starts at the first unit, so a confirmed choice is one of the
    // labels built above.
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Unidade Orçamentária"),
                                                 QStringLiteral("Unidade:"), items, 0, false, &ok);
    if (!ok || chosen.isEmpty())
        return std::nullopt;
    // indexOf finds the first equal label: choosing "001 - Saúde" gives its row's position, and
    // codes gives back "001".
    return codes.value(int(items.indexOf(chosen)));
}

settings::CollectorPathSetting collectorSetting(const config::Workspace &workspace)
{
    // Built anew on each call from the workspace's settings and program folder, so each command
    // uses what the workspace holds at that moment.
    return settings::CollectorPathSetting::fromSettings(workspace.settings(),
                                                        workspace.programFolder());
}

// The user the suite launched the program for (the launch contract was checked at start-up).
QString launchUser()
{
    // The arguments after the program's own path are parsed again on each call, and only the user
    // name is kept.
    return shell::LaunchContract::check(QCoreApplication::arguments().mid(1)).userName;
}

// The court's table files ("TD"). A folder the configuration cannot give leaves the lists
// missing, which the relationship windows report when a list is asked for.
QString courtTablesFolder(const config::Workspace &workspace)
{
    try {
        return workspace.folder(QStringLiteral("TD"));
    } catch (const config::ConfigError &) {
        return QString();
    }
}

} // namespace

TFrmPrincipalPI2014::WindowFactory AppWindows::factory(data::Tdm &tdm, shell::Prompter &prompter,
                                                       const config::Workspace &workspace)
{
    // The ids are compared one by one, and the first match builds its window with the given
    // parent; an id not listed gives a null window.
    return [&tdm, &prompter, &workspace](const shell::MainCommand &command,
                                         QWidget *parent) -> QWidget * {
        if (command.id == QLatin1String("entidadeSagres")) {
            // The picker asks the data module for its connection each time: a reconnection
            // while the window is open reaches it.
            return new TFSagreEntidade(
                [&tdm] { return tdm.Conexao(); }, prompter,
                [&tdm](QWidget *owner) { return pickBudgetUnit(tdm.Conexao(), owner); }, parent);
        }
        if (command.id == QLatin1String("impressaoAnexos")) {
            // The window asks the data module for the connection each time it reads, and the
            // "AP" folder each time it writes a copy.
            AnnexPrintContext context{
                [&tdm] { return tdm.Conexao(); },
                [&workspace] { return workspace.folder(QStringLiteral("AP")); },
                annexes::PublishRight::fromSettings(workspace.programFolder()), launchUser(),
                workspace.settings().designTimeUser};
            // The working year is converted with toInt, which gives 0 for text that is not a
            // number. The context is moved into the window together with its two functions.
            return new TfrmAnexosTCE(std::move(context), tdm.workingYear().toInt(), prompter,
                                     parent);
        }
        if (command.id == QLatin1String("gerarArquivos"))
            return new TfrmGeraArquivoXML(tdm, workspace, prompter, launchUser(), parent);
        if (command.id == QLatin1String("receitaOrcamentaria") ||
            command.id == QLatin1String("receitasDeducao")) {
            // Both revenue commands open the same window; only the mode differs: revenues for
            // receitaOrcamentaria, deductions for receitasDeducao.
            const auto mode = command.id == QLatin1String("receitaOrcamentaria")
                                  ? relationships::RevenueRelationship::Mode::Revenues
                                  : relationships::RevenueRelationship::Mode::Deductions;
            // Unlike the two windows above, this window and the ones below get the connection read
            // once here, not a function to read it again.
            return new TFM9(tdm.Conexao(), prompter, courtTablesFolder(workspace), mode, {},
                            parent);
        }
        if (command.id == QLatin1String("categoriasEconomicas"))
            return new TFrmRelacionarCATEC(tdm.Conexao(), prompter, courtTablesFolder(workspace),
                                           {}, parent);
        if (command.id == QLatin1String("agentesPoliticos"))
            return new TFrmAgPolitico(tdm.Conexao(), prompter, parent);
        if (command.id == QLatin1String("gestoresUnidade") ||
            command.id == QLatin1String("ordenadoresUnidade")) {
            // The connection and the year are read once and copied into both picker lambdas, so
            // the agent and unit searches use the same database and year as the window.
            const QSqlDatabase db = tdm.Conexao();
            const QString year = tdm.workingYear();
            return new TermWindow(
                db, prompter,
                command.id == QLatin1String("gestoresUnidade")
                    ? registry::TermRegistry::Kind::Gestor
                    : registry::TermRegistry::Kind::Ordenador,
                year, [db](QWidget *owner) { return TFrmPesqAgentePublico(db, owner); },
                [db, year](QWidget *owner) { return TFrmPesqUnidadeOrc(db, year, owner); }, parent);
        }
        if (command.id == QLatin1String("caminhoColetor"))
            return new TfrmCaminhoNotas(collectorSetting(workspace), prompter, parent);
        if (command.id == QLatin1String("contaCorrente"))
            return new TfrmContaCorrentePI(tdm.Conexao(), prompter, parent);
        if (command.id == QLatin1String("acertaFornecedor"))
            return new TfrmAcertaFornecedorPI(tdm.Conexao(), prompter, parent);
        if (command.id == QLatin1String("acertoReferencia"))
            return new TfrmAcerto(tdm.Conexao(), prompter, parent);
        if (command.id == QLatin1String("contaBancariaTipo"))
            return new TfrmAcertaContaBancariaTipo(tdm.Conexao(), prompter, parent);
        if (command.id == QLatin1String("codloRestos"))
            return new TfrmAcertaCODLO_RP(tdm.Conexao(), prompter, parent);
        if (command.id == QLatin1String("confereSaldo"))
            return new TFConfereSaldo(tdm.Conexao(), prompter, parent);
        return nullptr;
    };
}

TFrmPrincipalPI2014::ExternalRunner AppWindows::externalRunner(shell::Prompter &prompter,
                                                               const config::Workspace &workspace)
{
    // A fresh ExternalPrograms with the current paths is built for each command. It launches
    // programs through EXECUTA_PROGRAMA and opens files with the desktop's handler for a local
    // file.
    return [&prompter, &workspace](const shell::MainCommand &command) {
        const config::ImplementationSettings &settings = workspace.settings();
        shell::ExternalPrograms::Settings paths;
        paths.programFolder = workspace.programFolder();
        paths.duplicateToolFile = settings.duplicateRegisterTool;
        paths.duplicateToolAddress = settings.duplicateRegisterToolDownload;
        paths.collectorPath = collectorSetting(workspace).launchPath();
        shell::ExternalPrograms programs(
            paths, prompter, &shell::ExternalPrograms::EXECUTA_PROGRAMA, [](const QString &file) {
                return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
            });
        // Only these two ids start anything; any other command passed here does nothing.
        if (command.id == QLatin1String("cadastrosDuplicados"))
            programs.runDuplicateTool();
        else if (command.id == QLatin1String("abrirColetor"))
            programs.openCollector();
    };
}

} // namespace zolt::app
