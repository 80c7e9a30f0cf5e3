#pragma once

#include "data/DataField.h"

#include <QString>
#include <QVariant>

namespace zolt::data {

// Conversion, comparison and display of the values of dataset columns, one rule per field kind
// (see FieldType for the in-memory representation of each kind).
class FieldValue
{
public:
    // Turns a value given by the program or typed by the user into the field's representation.
    // Empty text is null for every kind but Text. Numeric values are rounded half away from
    // zero to the field's decimals. Throws DataSetError (Portuguese) when the value does not
    // fit: not a number, not a date, text longer than the column, too many digits.
    static QVariant convert(const DataField &field, const QVariant &value);

    // Normalises a value read from the database; never throws (a value the engine gave us
    // always fits). CHAR columns lose the padding the engine adds beyond the declared length.
    static QVariant fromDatabase(const DataField &field, const QVariant &value);

    // Orders two values of the field; null comes first. Text compares by character code,
    // optionally ignoring case.
    static int compare(const DataField &field, const QVariant &a, const QVariant &b,
                       bool caseInsensitive = false);

    // How a grid shows the value: dates as dd/MM/yyyy, decimals with a comma.
    static QString display(const DataField &field, const QVariant &value);

    // Plain decimal text rounded half away from zero to `scale` decimals, or a null QString
    // when the text is not a number or has more than `precision` digits (0: no limit).
    // Accepts a decimal comma when the text has no point, and exponents ("1e-05").
    static QString decimal(const QString &text, int scale, int precision);
};

} // namespace zolt::data
