#include "util/ProgramVersion.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("SAGRES - TCE-PI %1").arg(zolt::util::programVersion()));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
