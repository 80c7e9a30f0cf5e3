#pragma once

#include <QObject>

class QLineEdit;

namespace zolt::app {

// A CPF field with its mask ("999.999.999-99") loses the digits typed while the cursor stands
// after the mask's blanks (a click right of the text, the focus that follows a CPF message). The
// guard puts the cursor on the first empty position whenever the field gets the focus or is
// clicked, so typing always fills the number from where it stops.
class CpfCursorGuard : public QObject
{
public:
    // Watches edit; the guard belongs to it.
    static void install(QLineEdit *edit);

    // The first position of the mask still blank; the end when the field is full.
    static int firstEmptyPosition(const QLineEdit &edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CpfCursorGuard(QObject *parent) : QObject(parent) {}
};

} // namespace zolt::app
