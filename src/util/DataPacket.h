#pragma once

#include "util/Error.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace zolt::util {

// One field of a data packet's METADATA: attrname, fieldtype ("string", "i4", "r8",
// "date", "dateTime", "fixed", "boolean", ...) and WIDTH for strings.
struct DataPacketField
{
    QString name;
    QString type = QStringLiteral("string");
    int width = 0;        // 0: no WIDTH attribute
    int decimals = 0;     // DECIMALS of a "fixed" field; 0: no DECIMALS attribute
    QString subtype = {}; // SUBTYPE ("Text" for memos, "Money", ...); empty: none
};

// A table in the client-dataset XML data-packet format:
//   <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname=".." fieldtype=".." WIDTH=".."/>
//   </FIELDS><PARAMS/></METADATA><ROWDATA><ROW A=".." B=".."/></ROWDATA></DATAPACKET>
// A ROW without an attribute for a field holds null for it (an invalid QVariant).
// Values by fieldtype: "i1"/"i2"/"i4"/"ui1"/"ui2" int, "i8"/"ui4" qlonglong, "r8" double,
// "fixed" the exact decimal text as a QString (like NUMERIC columns read at high precision),
// "date" QDate, "dateTime" QDateTime, "boolean" bool, anything else QString.
class DataPacket
{
public:
    QList<DataPacketField> fields;
    QList<QList<QVariant>> rows; // one value per field, in field order

    int fieldIndex(const QString &name) const; // case-insensitive; -1 when absent
    QVariant value(int row, const QString &field) const;

    // Reads a data-packet file in any encoding its XML declaration names.
    // Throws DataPacketError naming the file and what is wrong.
    static DataPacket load(const QString &filePath);
    static DataPacket parse(const QByteArray &xml, const QString &sourceName);

    // Writes the packet (UTF-8 unless another encoding is given), to a temporary file renamed
    // over filePath only when complete. Throws DataPacketError on failure.
    void save(const QString &filePath, const QString &encoding = QStringLiteral("UTF-8")) const;
    QByteArray toXml(const QString &encoding = QStringLiteral("UTF-8")) const;
};

class DataPacketError : public Error
{
public:
    using Error::Error;
};

} // namespace zolt::util
