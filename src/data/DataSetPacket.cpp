/*
 * Converts a DataSet to and from a util::DataPacket. toPacket keeps only the non-calculated
 * fields, maps each to a packet type name and converts each row's values to packet form: times
 * become text and blobs become hex. fromPacket maps packet type names back to FieldType and
 * decodes hex blobs. It then sets the dataset's fields before loading the rows. The two mappings
 * are not mirror images: reading accepts more integer names, any type starting with "fixed" or
 * ending with "datetime", and turns any unknown type into text.
 */
#include "data/DataSetPacket.h"

#include "data/DataSet.h"

#include <QTime>

namespace zolt::data {

namespace {

// Only Text carries a width, and only Numeric carries both a width and a decimal count; every
// other kind leaves those members at their defaults.
util::DataPacketField packetField(const DataField &field)
{
    util::DataPacketField out;
    out.name = field.name;
    switch (field.type) {
    case FieldType::Text:
        out.type = QStringLiteral("string");
        out.width = field.size;
        break;
    case FieldType::Integer:
        out.type = QStringLiteral("i4");
        break;
    case FieldType::LargeInt:
        out.type = QStringLiteral("i8");
        break;
    case FieldType::Numeric:
        out.type = QStringLiteral("fixed");
        out.width = field.size;
        out.decimals = field.scale;
        break;
    case FieldType::Float:
        out.type = QStringLiteral("r8");
        break;
    case FieldType::Boolean:
        out.type = QStringLiteral("boolean");
        break;
    case FieldType::Date:
        out.type = QStringLiteral("date");
        break;
    case FieldType::Time:
        out.type = QStringLiteral("time");
        break;
    case FieldType::DateTime:
        out.type = QStringLiteral("dateTime");
        break;
    case FieldType::Blob:
        out.type = QStringLiteral("bin.hex");
        break;
    }
    return out;
}

// The name is lower-cased before matching, so "I4" and "i4" are the same. i1, i2, i4, ui1 and ui2
// become Integer, while i8 and ui4 become LargeInt because ui4 can exceed a signed 32-bit int.
DataField datasetField(const util::DataPacketField &in)
{
    static const QStringList integers = {QStringLiteral("i1"), QStringLiteral("i2"),
                                         QStringLiteral("i4"), QStringLiteral("ui1"),
                                         QStringLiteral("ui2")};
    DataField field;
    field.name = in.name;
    const QString type = in.type.toLower();
    if (integers.contains(type)) {
        field.type = FieldType::Integer;
    } else if (type == QLatin1String("i8") || type == QLatin1String("ui4")) {
        field.type = FieldType::LargeInt;
    } else if (type.startsWith(QLatin1String("fixed"))) {
        field.type = FieldType::Numeric;
        // A fixed field with no positive width gets size 18; its decimals are taken as the packet
        // gives them.
        field.size = in.width > 0 ? in.width : 18;
        field.scale = in.decimals;
    } else if (type == QLatin1String("r8")) {
        field.type = FieldType::Float;
    } else if (type == QLatin1String("boolean")) {
        field.type = FieldType::Boolean;
    } else if (type == QLatin1String("date")) {
        field.type = FieldType::Date;
    } else if (type == QLatin1String("time")) {
        field.type = FieldType::Time;
    } else if (type.endsWith(QLatin1String("datetime"))) {
        field.type = FieldType::DateTime;
    } else if (type == QLatin1String("bin.hex")) {
        field.type = FieldType::Blob;
    } else {
        // Any unrecognised type falls through to Text, keeping the packet's width as the size.
        field.type = FieldType::Text;
        field.size = in.width;
    }
    return field;
}

// A null or invalid value becomes an invalid QVariant. A time is written as hh:mm:ss text and a
// blob as hex text. Every other value passes through unchanged.
QVariant packetValue(const DataField &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (field.type == FieldType::Time)
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    if (field.type == FieldType::Blob)
        return QString::fromLatin1(value.toByteArray().toHex());
    return value;
}

// Only blobs are decoded here, from hex text back to bytes; a time is kept as whatever the packet
// held and is not turned back into a QTime.
QVariant datasetValue(const DataField &field, const QVariant &value)
{
    if (field.type == FieldType::Blob && value.isValid())
        return QByteArray::fromHex(value.toString().toLatin1());
    return value;
}

} // namespace

util::DataPacket DataSetPacket::toPacket(const DataSet &dataSet)
{
    util::DataPacket packet;
    // Holds the dataset column index of each stored field, in order, so packet column k is dataset
    // column stored[k].
    QList<int> stored;
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        if (dataSet.field(i).calculated)
            continue;
        stored << i;
        packet.fields << packetField(dataSet.field(i));
    }
    for (int row = 0; row < dataSet.rowCount(); ++row) {
        QList<QVariant> values;
        // Example: fields A, calculated B and C give stored = {0, 2}, so each packet row is [A, C]
        // and B is dropped.
        for (int i : std::as_const(stored))
            values << packetValue(dataSet.field(i), dataSet.value(row, i));
        packet.rows << values;
    }
    return packet;
}

void DataSetPacket::fromPacket(DataSet &dataSet, const util::DataPacket &packet)
{
    QList<DataField> fields;
    for (const auto &field : packet.fields)
        fields << datasetField(field);
    QList<QList<QVariant>> rows;
    rows.reserve(packet.rows.size());
    for (const auto &packetRow : packet.rows) {
        QList<QVariant> row;
        // QList::value returns a default QVariant past the end, so a packet row shorter than the
        // field list is padded with nulls. Cells beyond the field count are ignored.
        for (int i = 0; i < fields.size(); ++i)
            row << datasetValue(fields[i], packetRow.value(i));
        rows << row;
    }
    // Every row is converted before the dataset is touched, and the fields are set first so that
    // the rows are loaded against the new columns.
    dataSet.setFields(fields);
    dataSet.loadRows(rows);
}

void DataSetPacket::load(DataSet &dataSet, const QString &filePath)
{
    fromPacket(dataSet, util::DataPacket::load(filePath));
}

void DataSetPacket::save(const DataSet &dataSet, const QString &filePath)
{
    toPacket(dataSet).save(filePath);
}

} // namespace zolt::data
