/*
 * Implements the shell's prompter with modal QMessageBox dialogs parented to m_parent. Each call
 * maps the shell's icon with toQt, converts the suite's line breaks with displayText, and blocks
 * in exec until the user answers.
 */
#include "app/QtPrompter.h"

#include <QMessageBox>
#include <QPushButton>

namespace zolt::app {

namespace {
QMessageBox::Icon toQt(shell::MessageIcon icon)
{
    switch (icon) {
    case shell::MessageIcon::Information:
        return QMessageBox::Information;
    case shell::MessageIcon::Warning:
        return QMessageBox::Warning;
    case shell::MessageIcon::Error:
        return QMessageBox::Critical;
    case shell::MessageIcon::Question:
        return QMessageBox::Question;
    case shell::MessageIcon::None:
        // None, and any value the switch does not list, falls through to NoIcon.
        break;
    }
    return QMessageBox::NoIcon;
}

// The texts carry "\r" line breaks as the suite writes them; Qt breaks lines on "\n".
QString displayText(QString text)
{
    // Pairs are replaced first, so "a\r\nb\rc" becomes "a\nb\nc" instead of getting two breaks
    // between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void QtPrompter::message(const QString &text, const QString &title, shell::MessageIcon icon)
{
    QMessageBox box(toQt(icon), title, displayText(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtPrompter::ask(const QString &text, const QString &title, shell::MessageIcon icon)
{
    QMessageBox box(toQt(icon), title, displayText(text), QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Não"));
    // True only when Sim was clicked; any other way of closing the box answers false.
    return box.exec() == QMessageBox::Yes;
}

int QtPrompter::choose(const QString &text, const QString &title, const QStringList &buttons,
                       shell::MessageIcon icon)
{
    QMessageBox box(toQt(icon), title, displayText(text), QMessageBox::NoButton, m_parent);
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons) {
        QPushButton *button = box.addButton(caption, QMessageBox::AcceptRole);
        button->setMinimumWidth(80);
        button->setCursor(Qt::PointingHandCursor);
        added << button;
    }
    // The window's close button (and Esc) close the dialog without a choice: -1.
    QPushButton *closed = box.addButton(QMessageBox::Cancel);
    closed->hide();
    box.setEscapeButton(closed);
    box.exec();
    // indexOf gives the caption's position in buttons, e.g. 1 for the second caption. The hidden
    // Cancel is not in added, so closing the dialog gives -1.
    return int(added.indexOf(box.clickedButton()));
}

} // namespace zolt::app
