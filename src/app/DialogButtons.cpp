/*
 * Builds the shared OK/Voltar button row and clears the default-button flags on a window's
 * buttons.
 */
#include "app/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zolt::app {

QHBoxLayout *okBackButtons(QPushButton *&ok, QPushButton *&back)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The buttons are made without a parent; they are reparented when the layout is set on a
    // widget.
    ok = new QPushButton(QStringLiteral("&OK"));
    back = new QPushButton(QStringLiteral("&Voltar"));
    buttons->addWidget(ok);
    buttons->addWidget(back);
    return buttons;
}

void withoutDefaultButton(QWidget *window)
{
    // findChildren searches the whole tree, so nested buttons are included; buttons made
    // afterwards are not.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

} // namespace zolt::app
