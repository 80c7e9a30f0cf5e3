#pragma once

#include "shell/Prompter.h"

class QWidget;

namespace zolt::app {

// Messages and questions as Qt message boxes, with the program's texts unchanged.
class QtPrompter : public shell::Prompter
{
public:
    explicit QtPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &text, const QString &title, shell::MessageIcon icon) override;
    bool ask(const QString &text, const QString &title, shell::MessageIcon icon) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               shell::MessageIcon icon) override;

private:
    QWidget *m_parent;
};

} // namespace zolt::app
