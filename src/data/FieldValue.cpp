/*
 * Converts, compares and displays field values according to FieldType. Numeric values are kept as
 * decimal text: parseDecimal splits text into sign, digits and a power of ten, scaledDigits rounds
 * that to a scale, and decimal formats the result. An amount therefore passes through a double
 * only if it arrived as one. convert checks and normalises input and throws DataSetError.
 * fromDatabase applies the same conversions to values read back but falls back to the raw value
 * instead of throwing. compare orders values with nulls first, and display formats them with a
 * comma decimal separator and dd/MM/yyyy dates.
 */
#include "data/FieldValue.h"

#include "data/DataSetError.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace zolt::data {

namespace {

// A decimal number as sign, digits and a power of ten: value = digits * 10^exponent.
struct ParsedDecimal
{
    bool negative = false;
    // May keep leading zeros: "0.05" gives digits "005" with exponent -2.
    QString digits;
    int exponent = 0;
};

// Accepts an optional sign, ASCII digits with at most one point, and an optional exponent. A comma
// is read as the point only when no point is present, so "1,5" is 1.5 but "1.234,5" fails at the
// comma. Example: "-12.50" gives negative, digits "1250" and exponent -2.
bool parseDecimal(QString text, ParsedDecimal &out)
{
    text = text.trimmed();
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        out.negative = text[i++] == QLatin1Char('-');
    int fractionDigits = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // The unicode() < 128 test keeps to ASCII digits, because isDigit alone also accepts
        // digits of other scripts.
        if (c.isDigit() && c.unicode() < 128) {
            out.digits += c;
            fractionDigits += seenPoint ? 1 : 0;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // At least one digit is required, so "-" and "." fail while ".5" passes.
    if (out.digits.isEmpty())
        return false;
    int exponent = 0;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        // An exponent beyond ±400 is refused, which also bounds how many zeros scaledDigits may
        // append.
        if (!ok || exponent > 400 || exponent < -400)
            return false;
        // toInt has consumed the rest of the text, so the position moves to its end.
        i = int(text.size());
    }
    if (i != text.size())
        return false;
    // Example: "1.5e3" has digits "15" with one fraction digit, so the exponent is 3 - 1 = 2,
    // which is 15 × 10² = 1500.
    out.exponent = exponent - fractionDigits;
    return true;
}

// Increments a string of decimal digits with carry: "129" becomes "130", and "99" becomes "100".
QString addOne(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

// Digits of round(value * 10^scale), half away from zero, without leading zeros.
QString scaledDigits(const ParsedDecimal &number, int scale)
{
    // A non-negative shift appends zeros. A negative shift cuts digits off and rounds on the first
    // dropped one. Example: 1.255 (digits "1255", exponent -3) at scale 2 has shift -1; the
    // dropped digit is 5, so "125" becomes "126", i.e. 1.26. Another case: "5e-4" at scale 2 has
    // cut 2, longer than "5", so the result is "0" with no rounding.
    const int shift = number.exponent + scale;
    QString digits = number.digits;
    if (shift >= 0) {
        digits += QString(shift, QLatin1Char('0'));
    } else {
        const qsizetype cut = -qsizetype(shift);
        const bool roundUp =
            cut <= digits.size() && digits[digits.size() - cut] >= QLatin1Char('5');
        digits = cut < digits.size() ? digits.left(digits.size() - cut) : QStringLiteral("0");
        if (roundUp)
            digits = addOne(digits);
    }
    // Leading zeros are stripped but at least one digit is kept, so zero stays "0".
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    return digits;
}

QString numericText(const QVariant &value)
{
    // A double is written in its shortest round-trip form, so 0.1 gives "0.1" and not a long
    // binary expansion.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

[[noreturn]] void invalid(const DataField &field, const QVariant &value)
{
    throw DataSetError(QStringLiteral("Valor inválido para o campo %1: \"%2\".")
                           .arg(field.title(), value.toString()));
}

// A double is accepted only when it is integral. Text is trimmed and must parse as a whole
// integer, so "12.0" as text is refused. Only Integer is range-checked against int; LargeInt is
// returned as a 64-bit value.
QVariant toInteger(const DataField &field, const QVariant &value)
{
    bool ok = false;
    qlonglong n = 0;
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        ok = d == double(qlonglong(d));
        n = qlonglong(d);
    } else {
        n = value.toString().trimmed().toLongLong(&ok);
    }
    if (!ok)
        invalid(field, value);
    if (field.type == FieldType::LargeInt)
        return QVariant(n);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw DataSetError(
            QStringLiteral("O valor %2 não cabe no campo %1.").arg(field.title()).arg(n));
    return QVariant(int(n));
}

QDate toDate(const QString &text)
{
    // The formats are tried in order and the first valid date wins.
    for (const char *format : {"dd/MM/yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}

// Date accepts a QDate, the date part of a QDateTime, or text in any of toDate's formats. Time
// accepts only a QTime or ISO text. DateTime tries ISO, then "dd/MM/yyyy hh:mm:ss", then a bare
// date taken at the start of the day.
QVariant toDateKind(const DataField &field, const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (field.type == FieldType::Date) {
        const QDate date = value.typeId() == QMetaType::QDate       ? value.toDate()
                           : value.typeId() == QMetaType::QDateTime ? value.toDateTime().date()
                                                                    : toDate(text);
        if (!date.isValid())
            invalid(field, value);
        return date;
    }
    if (field.type == FieldType::Time) {
        QTime time = value.typeId() == QMetaType::QTime ? value.toTime()
                                                        : QTime::fromString(text, Qt::ISODate);
        if (!time.isValid())
            invalid(field, value);
        return time;
    }
    QDateTime stamp;
    if (value.typeId() == QMetaType::QDateTime)
        stamp = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        stamp = value.toDate().startOfDay();
    else
        stamp = QDateTime::fromString(text, Qt::ISODate);
    if (!stamp.isValid())
        stamp = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!stamp.isValid() && toDate(text).isValid())
        stamp = toDate(text).startOfDay();
    if (!stamp.isValid())
        invalid(field, value);
    return stamp;
}

// Text is matched case-insensitively after trimming: S, 1, TRUE and T mean true, while N, 0, FALSE
// and F mean false. Anything else throws.
QVariant toBoolean(const DataField &field, const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toUpper();
    if (text == QLatin1String("S") || text == QLatin1String("1") || text == QLatin1String("TRUE") ||
        text == QLatin1String("T"))
        return true;
    if (text == QLatin1String("N") || text == QLatin1String("0") ||
        text == QLatin1String("FALSE") || text == QLatin1String("F"))
        return false;
    invalid(field, value);
}

QVariant toText(const DataField &field, const QVariant &value)
{
    const QString text = value.toString();
    // A size of zero or less means no limit. The length is counted in QString units, and a longer
    // text throws rather than being cut.
    if (field.size > 0 && text.size() > field.size)
        throw DataSetError(QStringLiteral("O campo %1 aceita no máximo %2 caracteres.")
                               .arg(field.title())
                               .arg(field.size));
    return text;
}

template <typename T> int order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// If either side fails to parse, the texts are compared as plain strings. Example: "1.50" against
// "1.5" uses exponent -2, both scale to "150", and they compare equal.
int compareDecimals(const QString &a, const QString &b)
{
    ParsedDecimal x, y;
    if (!parseDecimal(a, x) || !parseDecimal(b, y))
        return a.compare(b);
    // Bring both to the same power of ten, then compare magnitudes digit by digit.
    const int exponent = std::min(x.exponent, y.exponent);
    QString dx = scaledDigits(x, -exponent), dy = scaledDigits(y, -exponent);
    const bool zx = dx == QLatin1String("0"), zy = dy == QLatin1String("0");
    // Zero gets sign 0, so "-0.00" and "0" are equal.
    const int sx = zx ? 0 : (x.negative ? -1 : 1), sy = zy ? 0 : (y.negative ? -1 : 1);
    if (sx != sy)
        return sx < sy ? -1 : 1;
    // With leading zeros gone, a longer digit string is the larger magnitude; strings of equal
    // length compare character by character.
    int magnitude = dx.size() != dy.size() ? (dx.size() < dy.size() ? -1 : 1) : dx.compare(dy);
    magnitude = magnitude < 0 ? -1 : (magnitude > 0 ? 1 : 0);
    // For two negatives the magnitude order is reversed.
    return sx < 0 ? -magnitude : magnitude;
}

} // namespace

// Returns a null QString when the text does not parse or has more than precision digits after
// rounding; a precision of zero or less means no limit. Example: "-3,456" at scale 2 rounds to
// "346" and becomes "-3.46". "0.05" at scale 2 rounds to "5", is padded to "005" and becomes
// "0.05".
QString FieldValue::decimal(const QString &text, int scale, int precision)
{
    ParsedDecimal number;
    if (!parseDecimal(text, number))
        return {};
    QString digits = scaledDigits(number, scale);
    if (precision > 0 && digits.size() > precision)
        return {};
    if (digits.size() <= scale)
        digits = QString(scale + 1 - digits.size(), QLatin1Char('0')) + digits;
    QString result =
        scale > 0 ? digits.left(digits.size() - scale) + QLatin1Char('.') + digits.right(scale)
                  : digits;
    // A value that rounds to zero loses its sign, so "-0.001" at scale 2 gives "0.00".
    const bool zero = digits.count(QLatin1Char('0')) == digits.size();
    return number.negative && !zero ? QLatin1Char('-') + result : result;
}

QVariant FieldValue::convert(const DataField &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Blank text counts as null for every type except Text and Blob; a Text field keeps the empty
    // or blank string.
    if (field.type != FieldType::Text && field.type != FieldType::Blob &&
        value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
        return {};
    switch (field.type) {
    case FieldType::Text:
        return toText(field, value);
    case FieldType::Integer:
    case FieldType::LargeInt:
        return toInteger(field, value);
    case FieldType::Numeric: {
        const QString text = numericText(value);
        const QString result = decimal(text, field.scale, field.size);
        if (result.isNull()) {
            // Retrying with no precision limit separates a number with too many digits, reported
            // as not fitting, from text that is not a number at all.
            if (!decimal(text, field.scale, 0).isNull())
                throw DataSetError(
                    QStringLiteral("O valor %2 não cabe no campo %1.").arg(field.title(), text));
            invalid(field, value);
        }
        return result;
    }
    case FieldType::Float: {
        bool ok = false;
        QString text = value.toString().trimmed();
        // Uses the same comma rule as parseDecimal. A value that is already a double is taken as
        // it is, without parsing.
        if (!text.contains(QLatin1Char('.')))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        const double d =
            value.typeId() == QMetaType::Double ? value.toDouble() : text.toDouble(&ok);
        if (value.typeId() != QMetaType::Double && !ok)
            invalid(field, value);
        return d;
    }
    case FieldType::Boolean:
        return toBoolean(field, value);
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return toDateKind(field, value);
    case FieldType::Blob:
        // Text is stored as its UTF-8 bytes; any other value is converted with toByteArray.
        return value.typeId() == QMetaType::QString ? value.toString().toUtf8()
                                                    : value.toByteArray();
    }
    return value;
}

// Text skips the size check, and only a fixedChar field is cut to its size. Numeric is reformatted
// with no precision limit, falling back to the value's string. Every other type goes through
// convert, and the raw value is returned if convert throws.
QVariant FieldValue::fromDatabase(const DataField &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (field.type == FieldType::Text) {
        QString text = value.toString();
        if (field.fixedChar && field.size > 0 && text.size() > field.size)
            text.truncate(field.size);
        return text;
    }
    if (field.type == FieldType::Numeric) {
        const QString result = decimal(numericText(value), field.scale, 0);
        return result.isNull() ? value.toString() : result;
    }
    try {
        return convert(field, value);
    } catch (const DataSetError &) {
        return value;
    }
}

int FieldValue::compare(const DataField &field, const QVariant &a, const QVariant &b,
                        bool caseInsensitive)
{
    // Nulls are equal to each other and sort before any value.
    const bool nullA = !a.isValid() || a.isNull(), nullB = !b.isValid() || b.isNull();
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        return order(a.toLongLong(), b.toLongLong());
    case FieldType::Numeric:
        return compareDecimals(a.toString(), b.toString());
    case FieldType::Float:
        return order(a.toDouble(), b.toDouble());
    case FieldType::Boolean:
        return order(int(a.toBool()), int(b.toBool()));
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
    case FieldType::Blob: {
        // Dates, times and blobs use QVariant::compare; an unordered result counts as equal.
        const QPartialOrdering order = QVariant::compare(a, b);
        return order == QPartialOrdering::Less ? -1 : (order == QPartialOrdering::Greater ? 1 : 0);
    }
    case FieldType::Text:
        break;
    }
    // Text, and any type not handled above, compares as strings, case-sensitively unless
    // caseInsensitive is set; the result is reduced to -1, 0 or 1.
    const int result = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive
                                                                          : Qt::CaseSensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

QString FieldValue::display(const DataField &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Numeric:
        // The stored decimal text keeps its scale, and only its point is swapped for a comma, so
        // "12.50" shows as "12,50".
        return value.toString().replace(QLatin1Char('.'), QLatin1Char(','));
    case FieldType::Float:
        // A float shows up to 15 significant digits, with a comma as the decimal separator.
        return QString::number(value.toDouble(), 'g', 15)
            .replace(QLatin1Char('.'), QLatin1Char(','));
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("S") : QStringLiteral("N");
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case FieldType::DateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case FieldType::Blob:
        // A blob shows only a fixed placeholder, never its content.
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

} // namespace zolt::data
