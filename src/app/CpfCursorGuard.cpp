#include "app/CpfCursorGuard.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace zolt::app {

void CpfCursorGuard::install(QLineEdit *edit)
{
    edit->installEventFilter(new CpfCursorGuard(edit));
}

int CpfCursorGuard::firstEmptyPosition(const QLineEdit &edit)
{
    // The mask's blank character is the one after ';' (a space when none is given).
    const QString mask = edit.inputMask();
    const qsizetype semicolon = mask.lastIndexOf(QLatin1Char(';'));
    const QChar blank =
        semicolon >= 0 && semicolon + 1 < mask.size() ? mask.at(semicolon + 1) : QLatin1Char(' ');
    const QString shown = edit.displayText();
    const qsizetype at = shown.indexOf(blank);
    return at < 0 ? int(shown.size()) : int(at);
}

bool CpfCursorGuard::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)) {
        // After the line edit has placed the cursor itself (a click places it where it landed).
        QTimer::singleShot(0, edit, [edit] {
            if (edit->hasSelectedText())
                return;
            const int first = firstEmptyPosition(*edit);
            if (edit->cursorPosition() > first)
                edit->setCursorPosition(first);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zolt::app
