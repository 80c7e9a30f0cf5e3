#pragma once

class QHBoxLayout;
class QPushButton;

namespace zolt::app {

// The choosing dialogs' button row: a stretch, then "&OK" and "&Voltar" on the right.
QHBoxLayout *okBackButtons(QPushButton *&ok, QPushButton *&back);

} // namespace zolt::app
