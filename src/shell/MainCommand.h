#pragma once

#include <QList>
#include <QString>

namespace zolt::shell {

// One command of the main window: a button of the left command bar or an item of one of its
// two pop-up menus, with the way its window opens.
struct MainCommand
{
    enum class Place { Group, RelationshipMenu, UtilityMenu };
    enum class Opening {
        MdiChild,     // replaces the MDI child that is open
        OverBackdrop, // modal over a dimmed backdrop
        Modal,        // modal, no backdrop
        PopupMenu,    // opens one of the pop-up menus below the button
        External,     // starts an outside program
    };

    QString id; // stable name used by the window and the tests
    Place place;
    QString group;   // command-bar group, or the sub-menu inside a pop-up menu
    QString caption; // the exact caption
    Opening opening;
    QString window; // class of the window it opens, if any
    QString title;  // window title given by the command, if any

    // The complete command table, in the order the main window shows it.
    static const QList<MainCommand> &table();
    static const MainCommand *find(const QString &id);
};

} // namespace zolt::shell
