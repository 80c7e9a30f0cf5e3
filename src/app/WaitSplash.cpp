/*
 * Builds a small frameless, slightly translucent "Aguarde..." splash centred on the primary
 * screen.
 */
#include "app/WaitSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace zolt::app {

WaitSplash::WaitSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Aguarde..."));
    // 230 of 255, about 90% opaque.
    setWindowOpacity(230.0 / 255.0);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Aguarde..."), this);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(260, 90);
    // Centres the window by lining its rect's centre up with the screen's; without a primary
    // screen it stays where it was placed.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace zolt::app
