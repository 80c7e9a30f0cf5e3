#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace zolt::app {

// The choosing dialogs' button row: a stretch, then "&OK" and "&Voltar" on the right.
QHBoxLayout *okBackButtons(QPushButton *&ok, QPushButton *&back);

// A dialog presses its default button on Enter, and Qt makes the first button a default unless
// told otherwise: Enter typed in a box would then filter, save or insert. No button of the
// program's windows is a default one; call this once the window's buttons are all made.
void withoutDefaultButton(QWidget *window);

} // namespace zolt::app
