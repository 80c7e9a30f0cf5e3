#pragma once

class QPushButton;
class QWidget;

namespace zolt::app {

// Switching a data-entry form between browsing and editing: while browsing, the user reads
// (edits greyed and disabled, the grid and the navigation buttons usable); while editing, only
// the fields, OK and Cancel are usable. The rules follow the kind, the name and the "Tag"
// property (an int) of each control of the form.
//
// Kinds of push button, told by the "buttonKind" property (setButtonKind):
//   Plain  - "btnOK" and "btncancel" (exact case) work while editing, the others while browsing;
//   Bitmap - the same with the names BTNOK and BTNCANCEL in any case;
//   Styled - follow their Tag: 2 marks the buttons of the editing state (BTNOK, BTAUX and
//            BTNCANCEL the other way round), 66 only while editing, 3 always while editing.
enum class ButtonKind { Plain, Bitmap, Styled };

void setButtonKind(QPushButton *button, ButtonKind kind);
void setTag(QWidget *widget, int tag);

// When the form is an MDI child, browsing also enables, and editing disables, every menu item
// and every button of the main window, so that the user cannot leave a form in mid-edit.
void MODO_CONSULTA(QWidget *form);
void MODO_EDICAO(QWidget *form);

} // namespace zolt::app
