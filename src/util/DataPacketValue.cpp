/*
 * Converts between a data packet's attribute text and QVariant values, according to the Kind that
 * kindOf derives from a field's fieldtype. fromText serves the reader and returns nullopt for text
 * that does not fit the kind. toText serves the writer and returns nullopt for values it cannot
 * express. expected supplies the phrase that ends their error messages. Both directions use the
 * same date, time and number forms.
 */
#include "util/DataPacketValue.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace zolt::util {

namespace {

const QString dateFormat = QStringLiteral("yyyyMMdd");
// Written date-times always carry milliseconds; reading tries this form first and the form without
// milliseconds second.
const QString dateTimeFormat = QStringLiteral("yyyyMMdd'T'hh:mm:sszzz");
const QString dateTimeNoMillisFormat = QStringLiteral("yyyyMMdd'T'hh:mm:ss");

bool isDecimalText(const QString &text)
{
    // Plain decimal notation only: an optional sign, then digits with an optional point, or a
    // point followed by digits. "12.", ".5" and "-3.25" pass; "1e3", "1,5" and "." do not.
    static const QRegularExpression decimal(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return decimal.match(text).hasMatch();
}

std::optional<QVariant> integerFromText(DataPacketValue::Kind kind, const QString &text)
{
    bool ok = false;
    // i1 to ui2 fit in int; i8 and ui4 use qlonglong because ui4's maximum, 4294967295, exceeds
    // int. toInt fails beyond the int range, so "3000000000" in an i4 field is rejected.
    if (kind == DataPacketValue::Kind::Integer) {
        const int value = text.toInt(&ok);
        return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    const qlonglong value = text.toLongLong(&ok);
    return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
}

std::optional<QVariant> dateTimeFromText(const QString &text)
{
    QDateTime value = QDateTime::fromString(text, dateTimeFormat);
    if (!value.isValid())
        value = QDateTime::fromString(text, dateTimeNoMillisFormat);
    return value.isValid() ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
}

std::optional<QVariant> booleanFromText(const QString &text)
{
    // Only TRUE and FALSE, in any case; "1" or "sim" fail.
    if (text.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (text.compare(QStringLiteral("FALSE"), Qt::CaseInsensitive) == 0)
        return QVariant(false);
    return std::nullopt;
}

std::optional<QString> numberText(DataPacketValue::Kind kind, const QVariant &value)
{
    bool ok = false;
    if (kind == DataPacketValue::Kind::Integer || kind == DataPacketValue::Kind::BigInteger) {
        const qlonglong number = value.toLongLong(&ok);
        return ok ? std::optional<QString>(QString::number(number)) : std::nullopt;
    }
    // A fixed value held as text is written exactly as held, so amounts survive a round trip.
    if (kind == DataPacketValue::Kind::Fixed && value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return isDecimalText(text) ? std::optional<QString>(text) : std::nullopt;
    }
    const double number = value.toDouble(&ok);
    // NaN and infinities have no text the reader accepts, so they are refused.
    if (!ok || !qIsFinite(number))
        return std::nullopt;
    const char format = kind == DataPacketValue::Kind::Fixed ? 'f' : 'g';
    return QString::number(number, format, QLocale::FloatingPointShortest);
}

} // namespace

DataPacketValue::Kind DataPacketValue::kindOf(const QString &fieldType)
{
    static const QStringList integers = {QStringLiteral("i1"), QStringLiteral("i2"),
                                         QStringLiteral("i4"), QStringLiteral("ui1"),
                                         QStringLiteral("ui2")};
    static const QStringList bigIntegers = {QStringLiteral("i8"), QStringLiteral("ui4")};
    // Matching ignores case; any fieldtype not listed, "string" included, is text.
    if (integers.contains(fieldType, Qt::CaseInsensitive))
        return Kind::Integer;
    if (bigIntegers.contains(fieldType, Qt::CaseInsensitive))
        return Kind::BigInteger;
    if (fieldType.compare(QStringLiteral("r8"), Qt::CaseInsensitive) == 0)
        return Kind::Real;
    if (fieldType.compare(QStringLiteral("fixed"), Qt::CaseInsensitive) == 0)
        return Kind::Fixed;
    if (fieldType.compare(QStringLiteral("date"), Qt::CaseInsensitive) == 0)
        return Kind::Date;
    if (fieldType.compare(QStringLiteral("dateTime"), Qt::CaseInsensitive) == 0)
        return Kind::DateTime;
    if (fieldType.compare(QStringLiteral("boolean"), Qt::CaseInsensitive) == 0)
        return Kind::Boolean;
    return Kind::Text;
}

std::optional<QVariant> DataPacketValue::fromText(Kind kind, const QString &text)
{
    // Text is kept untrimmed, and an empty attribute stays an empty string, not null.
    if (kind == Kind::Text)
        return QVariant(text);
    const QString trimmed = text.trimmed();
    // For every other kind, blank text means null, not an error.
    if (trimmed.isEmpty())
        return QVariant();
    switch (kind) {
    case Kind::Integer:
    case Kind::BigInteger:
        return integerFromText(kind, trimmed);
    case Kind::Real: {
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    case Kind::Fixed:
        // Fixed values stay text, trimmed, so no digits are lost to a double.
        return isDecimalText(trimmed) ? std::optional<QVariant>(QVariant(trimmed)) : std::nullopt;
    case Kind::Date: {
        const QDate value = QDate::fromString(trimmed, dateFormat);
        return value.isValid() ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    case Kind::DateTime:
        return dateTimeFromText(trimmed);
    case Kind::Boolean:
        return booleanFromText(trimmed);
    case Kind::Text:
        break;
    }
    return QVariant(text);
}

std::optional<QString> DataPacketValue::toText(Kind kind, const QVariant &value)
{
    // The writer skips nulls before calling, so nullopt from here reports a value the kind cannot
    // hold.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (kind) {
    case Kind::Text:
        return value.toString();
    case Kind::Integer:
    case Kind::BigInteger:
    case Kind::Real:
    case Kind::Fixed:
        return numberText(kind, value);
    case Kind::Date: {
        const QDate date = value.toDate();
        return date.isValid() ? std::optional<QString>(date.toString(dateFormat)) : std::nullopt;
    }
    case Kind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? std::optional<QString>(dateTime.toString(dateTimeFormat))
                                  : std::nullopt;
    }
    case Kind::Boolean:
        // Values that QVariant cannot convert to bool are refused rather than written as FALSE.
        if (!value.canConvert<bool>())
            return std::nullopt;
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    return std::nullopt;
}

// The phrase completes messages of the form "não é …", naming what was expected.
QString DataPacketValue::expected(Kind kind)
{
    switch (kind) {
    case Kind::Integer:
    case Kind::BigInteger:
        return QStringLiteral("um número inteiro");
    case Kind::Real:
    case Kind::Fixed:
        return QStringLiteral("um número");
    case Kind::Date:
        return QStringLiteral("uma data (AAAAMMDD)");
    case Kind::DateTime:
        return QStringLiteral("uma data e hora (AAAAMMDDThh:mm:sszzz)");
    case Kind::Boolean:
        return QStringLiteral("TRUE ou FALSE");
    case Kind::Text:
        break;
    }
    return QStringLiteral("um texto");
}

} // namespace zolt::util
