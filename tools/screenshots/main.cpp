// Pictures of the desktop program's windows for the user guide, taken on a workspace:
//   ZOLT_HOME=WORKSPACE QT_QPA_PLATFORM=offscreen zolt-screenshots OUTPUT_FOLDER
// scripts/screenshots.sh makes the demo workspace and runs it.
#include "ScreenshotTour.h"

#include "app/QtLanguage.h"
#include "app/QtPrompter.h"
#include "app/StartupSequence.h"
#include "app/TFrmPrincipalPI2014.h"
#include "data/FirebirdEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Called before the QApplication is built.
    zolt::data::FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    zolt::app::QtLanguage::install(app);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "uso: zolt-screenshots PASTA_DE_SAIDA\n";
        // Exit codes follow the sysexits convention: 64 for wrong usage, 70 for an internal
        // failure.
        return 64;
    }
    QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        err << "Não foi possível criar a pasta " << output.path() << "\n";
        return 70;
    }
    zolt::app::QtPrompter prompter;
    zolt::app::StartupSequence startup(nullptr, prompter);
    // Only the Running outcome leaves a main window to picture.
    if (startup.start({QStringLiteral("ok"), QStringLiteral("contador")}) !=
        zolt::app::StartupSequence::Outcome::Running) {
        err << "O programa não abriu no espaço de trabalho de ZOLT_HOME.\n";
        return 70;
    }
    // The tour keeps a reference to the main window, so startup must outlive the tour, as it does
    // in this scope.
    zolt::tools::ScreenshotTour tour(*startup.mainWindow(), output);
    const QStringList written = tour.run();
    QTextStream out(stdout);
    // Written paths go to stdout and problems to stderr, so a script can read them separately.
    for (const QString &path : written)
        out << path << "\n";
    for (const QString &problem : tour.problems())
        err << problem << "\n";
    // Pictures already written stay on disk, but any problem makes the exit status 1.
    return tour.problems().isEmpty() ? 0 : 1;
}
