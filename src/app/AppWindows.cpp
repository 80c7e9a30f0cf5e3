#include "app/AppWindows.h"

#include "data/Tdm.h"
#include "shell/ExternalPrograms.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/ImplementationSettings.h"

#include <QDesktopServices>
#include <QUrl>

namespace zolt::app {

TFrmPrincipalPI2014::WindowFactory AppWindows::factory(data::Tdm &tdm, shell::Prompter &prompter,
                                                       const config::ImplementationSettings &settings)
{
    return [&tdm, &prompter, &settings](const shell::MainCommand &command,
                                        QWidget *parent) -> QWidget * {
        Q_UNUSED(tdm);
        Q_UNUSED(prompter);
        Q_UNUSED(settings);
        Q_UNUSED(command);
        Q_UNUSED(parent);
        return nullptr;
    };
}

TFrmPrincipalPI2014::ExternalRunner AppWindows::externalRunner(
    shell::Prompter &prompter, const config::ImplementationSettings &settings)
{
    return [&prompter, &settings](const shell::MainCommand &command) {
        shell::ExternalPrograms::Settings paths;
        paths.programFolder = config::ConfigLocator::programFolder();
        paths.duplicateToolFile = settings.duplicateRegisterTool;
        paths.duplicateToolAddress = settings.duplicateRegisterToolDownload;
        paths.collectorParamFile = settings.collectorParameterFile;
        paths.collectorDefault = settings.collectorDefaultPath;
        shell::ExternalPrograms programs(
            paths, prompter, &shell::ExternalPrograms::EXECUTA_PROGRAMA,
            [](const QString &file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
        if (command.id == QLatin1String("cadastrosDuplicados"))
            programs.runDuplicateTool();
        else if (command.id == QLatin1String("abrirColetor"))
            programs.openCollector();
    };
}

} // namespace zolt::app
