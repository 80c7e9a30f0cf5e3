// The desktop program, run whole, that brings itself into a state and then says "ready" on its
// standard output, so that a test can ask the system to end it there. The state comes from
// ZOLT_TEST_STATE: "idle" (the main window), "window" (a register window open), "run" (a
// delivery under way, into ZOLT_TEST_OUT).

#include "app/DesktopProgram.h"
#include "app/TFrmPrincipalPI2014.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using zolt::app::TFrmPrincipalPI2014;

namespace {

void ready()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

// Says "ready" once `reached` holds, looking again every 50 ms.
void readyWhen(std::function<bool()> reached)
{
    auto *watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, watch, [watch, reached] {
        if (!reached())
            return;
        watch->stop();
        watch->deleteLater();
        ready();
    });
    watch->start(50);
}

void startDelivery(TFrmPrincipalPI2014 &main)
{
    main.runCommand(QStringLiteral("gerarArquivos"));
    QWidget *window = main.activeChild();
    if (!window)
        return;
    auto *entity = window->findChild<QLineEdit *>(QStringLiteral("edEmpresa"));
    entity->setText(QStringLiteral("1"));
    emit entity->editingFinished();
    window->findChild<QComboBox *>(QStringLiteral("cboMesSAGRES"))->setCurrentIndex(1);
    window->findChild<QLineEdit *>(QStringLiteral("edContador"))
        ->setText(QStringLiteral("11144477735"));
    window->findChild<QLineEdit *>(QStringLiteral("edGestor"))
        ->setText(QStringLiteral("52998224725"));
    window->findChild<QLineEdit *>(QStringLiteral("edCaminho"))
        ->setText(qEnvironmentVariable("ZOLT_TEST_OUT"));
    // Ready once the run has opened its first status line.
    for (QAbstractItemView *list : window->findChildren<QAbstractItemView *>()) {
        if (!list->model())
            continue;
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [] {
            static bool said = false;
            if (!std::exchange(said, true))
                ready();
        });
    }
    QTimer::singleShot(0, window->findChild<QPushButton *>(QStringLiteral("btnGeraArq")),
                       &QPushButton::click);
}

} // namespace

int main(int argc, char **argv)
{
    const QString state = qEnvironmentVariable("ZOLT_TEST_STATE", QStringLiteral("idle"));
    return zolt::app::DesktopProgram::run(argc, argv, [state](TFrmPrincipalPI2014 &main) {
        if (state == QLatin1String("window")) {
            QTimer::singleShot(0, &main,
                               [&main] { main.runCommand(QStringLiteral("agentesPoliticos")); });
            readyWhen([] {
                QWidget *top = QApplication::activeModalWidget();
                return top && top->inherits("zolt::app::TFrmAgPolitico");
            });
        } else if (state == QLatin1String("run")) {
            QTimer::singleShot(0, &main, [&main] { startDelivery(main); });
        } else {
            QTimer::singleShot(0, &main, &ready);
        }
    });
}
