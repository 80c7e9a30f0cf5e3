/*
 * Sorts a date typed through a "dd/MM/yyyy" mask into three cases: no digit at all is empty, a
 * complete pattern that QDate accepts is valid, and anything else is invalid.
 */
#include "util/TypedDate.h"

#include <QRegularExpression>

namespace zolt::util {

TypedDate TypedDate::read(const QString &text)
{
    const QString typed = text.trimmed();
    if (!typed.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return {};
    static const QRegularExpression complete(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    const QDate date = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"));
    // Both checks are needed: the pattern refuses partly typed entries, and QDate refuses days
    // that do not exist, such as 31/02.
    if (!complete.match(typed).hasMatch() || !date.isValid())
        return {State::Invalid, {}};
    return {State::Valid, date};
}

QString TypedDate::invalidText()
{
    return QStringLiteral("Data inválida, favor redigitá-la.");
}

} // namespace zolt::util
