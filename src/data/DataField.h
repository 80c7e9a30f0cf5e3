#pragma once

#include <QString>

namespace zolt::data {

// The kinds of value a dataset column holds. Each kind has one in-memory representation:
//   Text: QString, Integer: int, LargeInt: qlonglong, Float: double, Boolean: bool,
//   Date: QDate, Time: QTime, DateTime: QDateTime, Blob: QByteArray,
//   Numeric: QString in plain decimal notation with exactly `scale` decimals ("-12.30"),
//   so that amounts never pass through binary floating point.
// Null is an invalid QVariant for every kind.
enum class FieldType {
    Text,
    Integer,
    LargeInt,
    Numeric,
    Float,
    Boolean,
    Date,
    Time,
    DateTime,
    Blob
};

// One column of a dataset.
struct DataField
{
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;            // characters for text (0: no limit), total digits for numeric
    int scale = 0;           // decimals for numeric
    bool fixedChar = false;  // CHAR column: the engine pads it with blanks
    bool key = false;        // identifies the row when changes are written back
    bool readOnly = false;   // never changed through the dataset, never written back
    bool calculated = false; // computed in memory by the dataset's calculator
    QString table;           // table the column is read from; empty for expressions
    QString caption;         // title shown in grids; the name when empty

    QString title() const { return caption.isEmpty() ? name : caption; }
};

} // namespace zolt::data
