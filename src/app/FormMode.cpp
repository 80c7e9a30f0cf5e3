/*
 * Switches a form between browsing and editing by walking its widget tree. Each control is enabled
 * by its type, its "Tag" and "buttonKind" dynamic properties and, for push buttons, its object
 * name. setMode() sets the form's controls first. When the form is in an MDI sub-window, it then
 * sets the main window's menus and command buttons to the opposite state. setTag() and
 * setButtonKind() must be called before a switch; an unset property reads as 0, which means tag 0
 * and ButtonKind::Plain.
 */
#include "app/FormMode.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace zolt::app {

namespace {

const char *const kTag = "Tag";
const char *const kButtonKind = "buttonKind";
// Date edits marked with this tag keep the state their form gives them.
constexpr int kUntouchedDateEdit = 99;

int tagOf(const QWidget *widget)
{
    // A widget without the property reads as 0.
    return widget->property(kTag).toInt();
}

void setFieldState(QWidget *field, bool editing)
{
    field->setEnabled(editing);
    QPalette palette = field->palette();
    // Read-only fields get a light grey base; editable ones get the application's normal base
    // colour.
    palette.setColor(QPalette::Base, editing ? QApplication::palette().color(QPalette::Base)
                                             : QColor(232, 232, 232));
    field->setPalette(palette);
}

bool styledButtonEnabled(const QPushButton *button, bool editing)
{
    const int tag = tagOf(button);
    // Tag 66 simply follows the mode. Tag 3 is enabled while editing; while browsing it falls
    // through to the name rule.
    if (tag == 66 || (tag == 3 && editing))
        return editing;
    const QString name = button->objectName().toUpper();
    const bool confirms = name == QLatin1String("BTNOK") || name == QLatin1String("BTAUX") ||
                          name == QLatin1String("BTNCANCEL");
    // Tag 2 marks the buttons of the other state than their name suggests.
    return confirms == (editing ? tag != 2 : tag == 2);
}

bool buttonEnabled(const QPushButton *button, bool editing)
{
    const auto kind = ButtonKind(button->property(kButtonKind).toInt());
    if (kind == ButtonKind::Styled)
        return styledButtonEnabled(button, editing);
    const QString name = button->objectName();
    // Plain buttons match their names case-sensitively; Bitmap buttons match in any case.
    const bool confirms = kind == ButtonKind::Plain
                              ? name == QLatin1String("btnOK") || name == QLatin1String("btncancel")
                              : name.toUpper() == QLatin1String("BTNOK") ||
                                    name.toUpper() == QLatin1String("BTNCANCEL");
    return confirms == editing;
}

// Sets one control; false when the widget is a container whose children decide for themselves.
bool setControl(QWidget *widget, bool editing)
{
    if (auto *date = qobject_cast<QDateTimeEdit *>(widget)) {
        // Date edits tagged 99 keep whatever state their form gave them.
        if (tagOf(date) != kUntouchedDateEdit)
            setFieldState(date, editing);
    } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
               qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTextEdit *>(widget) ||
               qobject_cast<QPlainTextEdit *>(widget)) {
        setFieldState(widget, editing);
    } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        widget->setEnabled(editing);
    } else if (qobject_cast<QTableView *>(widget)) {
        // The grid works the other way round, usable only while browsing, so another row cannot be
        // picked in mid-edit.
        widget->setEnabled(!editing);
    } else if (qobject_cast<QToolButton *>(widget)) {
        widget->setEnabled(editing);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setEnabled(buttonEnabled(button, editing));
    } else {
        // Any other widget, such as a frame or group box, is treated as a container, and
        // setControls() descends into it.
        return false;
    }
    return true;
}

// Controls are set as a whole: the line edit inside a date edit or a combo box is not a
// control of the form.
void setControls(QWidget *parent, bool editing)
{
    // Only direct children are taken, with recursion only into containers. A line edit inside a
    // combo box or date edit is therefore never set on its own.
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!setControl(child, editing))
            setControls(child, editing);
    }
}

void setMainWindowCommands(QWidget *form, bool enabled)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(form);
    // The form may be the sub-window itself or the widget inside it.
    if (!sub)
        sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    QWidget *mainWindow = area->window();
    const auto outsideChildren = [area](const QWidget *widget) {
        // Menus and buttons inside the MDI area belong to the child forms and are left alone;
        // menu-bar actions are all switched.
        return !area->isAncestorOf(widget);
    };
    for (QMenu *menu : mainWindow->findChildren<QMenu *>()) {
        if (outsideChildren(menu)) {
            for (QAction *action : menu->actions())
                action->setEnabled(enabled);
        }
    }
    for (QMenuBar *bar : mainWindow->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions())
            action->setEnabled(enabled);
    }
    for (QAbstractButton *button : mainWindow->findChildren<QAbstractButton *>()) {
        const bool command =
            qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button);
        if (command && outsideChildren(button))
            button->setEnabled(enabled);
    }
}

void setMode(QWidget *form, bool editing)
{
    if (!form)
        return;
    setControls(form, editing);
    // The main window's commands get the opposite of the form's editing state.
    setMainWindowCommands(form, !editing);
}

} // namespace

void setButtonKind(QPushButton *button, ButtonKind kind)
{
    button->setProperty(kButtonKind, int(kind));
}

void setTag(QWidget *widget, int tag)
{
    widget->setProperty(kTag, tag);
}

void MODO_CONSULTA(QWidget *form)
{
    setMode(form, false);
}

void MODO_EDICAO(QWidget *form)
{
    setMode(form, true);
}

} // namespace zolt::app
