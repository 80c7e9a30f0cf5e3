/*
 * Reads and writes tables in the client-dataset XML data-packet format. Loading decodes the bytes
 * by the encoding the XML declaration names. PacketReader then walks DATAPACKET, METADATA/FIELDS
 * and ROWDATA, recording each field's kind so that every ROW attribute is converted through
 * DataPacketValue. Saving runs the other way: PacketWriter checks the field names and builds the
 * whole document as text, with AttributeEscaper making each value survive a reload; toXml encodes
 * that text and save hands the bytes to AtomicFileWriter. Failures surface as DataPacketError,
 * with a message naming the file, or the field and record.
 */
#include "util/DataPacket.h"

#include "util/AtomicFileWriter.h"
#include "util/DataPacketValue.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace zolt::util {

namespace {

// The common form of reader messages: the source name, then what is wrong.
QString invalidFile(const QString &source, const QString &what)
{
    return QStringLiteral("Arquivo \"%1\" inválido: %2").arg(source, what);
}

// The encoding named by the XML declaration; UTF-8 when there is none, as XML says.
QString declaredEncoding(const QByteArray &xml)
{
    // Anchored at the start, so the declaration must open the document with only white space
    // before it; [^>] keeps the search inside the declaration's own brackets.
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*?\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    // Reading the head as Latin-1 maps each byte to one character, so the ASCII declaration is
    // found whatever the real encoding; a declaration more than 256 bytes in is not seen, and
    // UTF-8 is assumed.
    const QString head = QString::fromLatin1(xml.left(256));
    const auto match = declaration.match(head);
    return match.hasMatch() ? match.captured(1).trimmed() : QStringLiteral("UTF-8");
}

// Decodes the file's bytes ourselves, so that any encoding the declaration names and the
// system knows (windows-1252 included) is read, and a wrong one is reported rather than guessed.
QString decode(const QByteArray &xml, const QString &source)
{
    // Blank input is refused here, so an empty file gets its own message rather than an XML error.
    if (xml.trimmed().isEmpty())
        throw DataPacketError(invalidFile(source, QStringLiteral("o arquivo está vazio.")));
    // A UTF-16 byte-order mark decides the encoding outright; the declaration is not consulted.
    if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16)(xml);
    // A UTF-8 mark is dropped and the rest decoded again, so the declaration still picks the
    // decoder; a file holding only the mark then fails as empty.
    if (xml.startsWith("\xEF\xBB\xBF"))
        return decode(xml.mid(3), source);
    const QString encoding = declaredEncoding(xml);
    // The declared name goes to the decoder as written; an unknown name leaves it invalid and is
    // reported rather than replaced by a default.
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        throw DataPacketError(invalidFile(
            source,
            QStringLiteral("a codificação \"%1\" declarada não é conhecida.").arg(encoding)));
    const QString text = decoder(xml);
    // hasError reports bytes that are not valid in the declared encoding, such as Latin-1 text
    // declared as UTF-8.
    if (decoder.hasError())
        throw DataPacketError(invalidFile(
            source,
            QStringLiteral("o conteúdo não está na codificação \"%1\" declarada.").arg(encoding)));
    return text;
}

// Builds a DataPacket from decoded text in one pass; every problem throws through fail or
// checkXml, so read() returns a complete packet or nothing.
class PacketReader
{
public:
    PacketReader(const QString &text, const QString &source) : m_reader(text), m_source(source) {}

    DataPacket read()
    {
        // nextStartElement passes the prolog, comments and processing instructions before the
        // root; a different root name, or no element at all, fails.
        if (!nextStartElement() || m_reader.name() != QLatin1String("DATAPACKET"))
            fail(QStringLiteral("o elemento principal não é DATAPACKET"));
        // Set once METADATA is read; ROWDATA needs it because each row attribute is converted by
        // the kind its field declared.
        bool haveFields = false;
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == QLatin1String("METADATA")) {
                readMetadata();
                haveFields = true;
            } else if (m_reader.name() == QLatin1String("ROWDATA")) {
                if (!haveFields)
                    fail(QStringLiteral("ROWDATA antes de METADATA"));
                readRowData();
            } else {
                // Unknown children of DATAPACKET are skipped whole.
                m_reader.skipCurrentElement();
            }
        }
        // readNextStartElement also returns false on malformed XML, so the loop's end is checked
        // for an error before anything is returned.
        checkXml();
        if (!haveFields)
            fail(QStringLiteral("falta a seção METADATA"));
        return m_packet;
    }

private:
    // Being [[noreturn]] lets callers go on as if the check passed; the line reported is the
    // reader's current position.
    [[noreturn]] void fail(const QString &what)
    {
        throw DataPacketError(invalidFile(
            m_source, QStringLiteral("%1 (linha %2).").arg(what).arg(m_reader.lineNumber())));
    }

    void checkXml()
    {
        if (!m_reader.hasError())
            return;
        // A truncated file gets its own message; other parse errors give line and column.
        const QString what = m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                 ? QStringLiteral("o XML termina antes da hora (linha %1).")
                                       .arg(m_reader.lineNumber())
                                 : QStringLiteral("XML mal formado na linha %1, coluna %2.")
                                       .arg(m_reader.lineNumber())
                                       .arg(m_reader.columnNumber());
        throw DataPacketError(invalidFile(m_source, what));
    }

    // Unlike readNextStartElement, this does not stop at an end element, so it can reach the root
    // through the prolog.
    bool nextStartElement()
    {
        while (!m_reader.atEnd()) {
            if (m_reader.readNext() == QXmlStreamReader::StartElement)
                return true;
        }
        checkXml();
        return false;
    }

    void readMetadata()
    {
        // Only FIELDS matters; PARAMS and any other child are skipped. METADATA without FIELDS
        // fails, but an empty FIELDS yields a packet with no fields.
        bool haveFields = false;
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == QLatin1String("FIELDS")) {
                readFields();
                haveFields = true;
            } else {
                m_reader.skipCurrentElement();
            }
        }
        checkXml();
        if (!haveFields)
            fail(QStringLiteral("METADATA sem FIELDS"));
    }

    void readFields()
    {
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == QLatin1String("FIELD"))
                readField();
            // readField only reads attributes, so this skip is what moves past the FIELD's end
            // tag; without it the next readNextStartElement would meet that end tag and stop after
            // the first field. It also passes over any non-FIELD child.
            m_reader.skipCurrentElement();
        }
        checkXml();
    }

    void readField()
    {
        const auto attributes = m_reader.attributes();
        DataPacketField field;
        // attrname is required; a FIELD without fieldtype keeps DataPacketField's default type,
        // which reads as text.
        field.name = attributes.value(QLatin1String("attrname")).toString();
        if (field.name.isEmpty())
            fail(QStringLiteral("FIELD sem attrname"));
        // m_kinds is keyed by the exact name, so names differing only in case pass this check.
        if (m_kinds.contains(field.name))
            fail(QStringLiteral("o campo \"%1\" aparece duas vezes").arg(field.name));
        if (attributes.hasAttribute(QLatin1String("fieldtype")))
            field.type = attributes.value(QLatin1String("fieldtype")).toString();
        field.width = numberAttribute(field.name, QStringLiteral("WIDTH"));
        field.decimals = numberAttribute(field.name, QStringLiteral("DECIMALS"));
        field.subtype = attributes.value(QLatin1String("SUBTYPE")).toString();
        // The kind is fixed here once per field, so rows need not look at fieldtype again.
        m_kinds.insert(field.name, DataPacketValue::kindOf(field.type));
        m_packet.fields.append(field);
    }

    // An absent attribute gives 0, the value the writer treats as no attribute; the text is
    // trimmed, so " 40 " gives 40, while "4.5", "abc" or "-1" fail.
    int numberAttribute(const QString &field, const QString &name)
    {
        const auto attributes = m_reader.attributes();
        if (!attributes.hasAttribute(name))
            return 0;
        const QString text = attributes.value(name).toString();
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok || value < 0)
            fail(
                QStringLiteral("%1 \"%2\" do campo \"%3\" não é um número").arg(name, text, field));
        return value;
    }

    void readRowData()
    {
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == QLatin1String("ROW"))
                readRow();
            // As for FIELD, the skip moves past each ROW's end tag after its attributes are read
            // and passes over any other child.
            m_reader.skipCurrentElement();
        }
        checkXml();
    }

    // Attributes that name no field (RowState of a change log, ...) carry nothing we keep.
    void readRow()
    {
        const auto attributes = m_reader.attributes();
        QList<QVariant> row;
        row.reserve(m_packet.fields.size());
        // One value per field, in field order; attributes are looked up by field name, so their
        // order in the ROW does not matter.
        for (const auto &field : std::as_const(m_packet.fields)) {
            if (!attributes.hasAttribute(field.name)) {
                // A missing attribute is null (an invalid QVariant), unlike an empty attribute of
                // a text field, which reads as an empty string.
                row.append(QVariant());
                continue;
            }
            const QString text = attributes.value(field.name).toString();
            const auto kind = m_kinds.value(field.name);
            // nullopt means text that does not fit the kind; blank text of a non-text field comes
            // back as null rather than failing.
            const auto value = DataPacketValue::fromText(kind, text);
            if (!value)
                fail(QStringLiteral("o valor \"%1\" do campo \"%2\" não é %3")
                         .arg(text, field.name, DataPacketValue::expected(kind)));
            row.append(*value);
        }
        m_packet.rows.append(row);
    }

    QXmlStreamReader m_reader;
    QString m_source;
    DataPacket m_packet;
    // Field name to value kind, filled by readField and read by readRow; it also serves as the
    // duplicate-name check.
    QHash<QString, DataPacketValue::Kind> m_kinds;
};

// Writes attribute values so that any text comes back unchanged: markup characters and the
// white space that XML would otherwise normalise become references, and characters the
// target encoding cannot hold become numeric references.
class AttributeEscaper
{
public:
    // Encodings named UTF-something can hold every character, so the per-character encodability
    // test is skipped for them; only the name's prefix is checked.
    explicit AttributeEscaper(const QString &encoding)
        : m_encoding(encoding),
          m_unicode(encoding.startsWith(QLatin1String("UTF"), Qt::CaseInsensitive))
    {
    }

    // False when the text holds a character that XML 1.0 cannot carry at all.
    bool escape(const QString &text, QString &out)
    {
        // Whole code points are handled, not UTF-16 units, so a character outside the BMP is
        // written or referenced as one.
        for (const char32_t c : text.toUcs4()) {
            if (!append(c, out))
                return false;
        }
        return true;
    }

private:
    bool append(char32_t c, QString &out)
    {
        // Tab, newline and carriage return go out as references because a parser turns literal
        // ones in an attribute into spaces; the apostrophe needs nothing, since the writer quotes
        // values with ".
        switch (c) {
        case '&':
            out += QLatin1String("&amp;");
            return true;
        case '<':
            out += QLatin1String("&lt;");
            return true;
        case '>':
            out += QLatin1String("&gt;");
            return true;
        case '"':
            out += QLatin1String("&quot;");
            return true;
        case '\t':
            out += QLatin1String("&#9;");
            return true;
        case '\n':
            out += QLatin1String("&#10;");
            return true;
        case '\r':
            out += QLatin1String("&#13;");
            return true;
        default:
            break;
        }
        // The other C0 controls, U+FFFE, U+FFFF and surrogates cannot appear in XML 1.0 even as
        // references, so the caller reports the value.
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        // ASCII is taken as writable in every encoding; any other character the encoding lacks
        // becomes a decimal reference, so U+20AC in ISO-8859-1 becomes &#8364;.
        if (c < 0x80 || m_unicode || encodable(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += QStringLiteral("&#%1;").arg(quint32(c));
        return true;
    }

    bool encodable(char32_t c)
    {
        // Answers are cached, so the encoder is asked once per distinct character, not once per
        // occurrence.
        const auto known = m_encodable.constFind(c);
        if (known != m_encodable.constEnd())
            return *known;
        // A fresh encoder per test keeps one failure from marking later characters; an empty
        // result also counts as not encodable.
        QStringEncoder encoder(m_encoding.toLatin1().constData());
        const QByteArray bytes = encoder.encode(QString::fromUcs4(&c, 1));
        const bool ok = !encoder.hasError() && !bytes.isEmpty();
        m_encodable.insert(c, ok);
        return ok;
    }

    QString m_encoding;
    bool m_unicode;
    QHash<char32_t, bool> m_encodable;
};

// Builds the whole document as one QString; nothing is produced when a field name or value is
// refused.
class PacketWriter
{
public:
    // The escaper and the declaration written by write() must name the same encoding; toXml passes
    // the same value to both.
    PacketWriter(const DataPacket &packet, const QString &encoding)
        : m_packet(packet), m_escaper(encoding)
    {
    }

    QString write(const QString &encoding)
    {
        checkFields();
        m_out = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\" standalone=\"yes\"?>\n"
                               "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>")
                    .arg(encoding);
        for (const auto &field : m_packet.fields)
            writeField(field);
        m_out += QLatin1String("</FIELDS><PARAMS/></METADATA><ROWDATA>\n");
        for (qsizetype row = 0; row < m_packet.rows.size(); ++row)
            writeRow(row);
        m_out += QLatin1String("</ROWDATA></DATAPACKET>\n");
        return m_out;
    }

private:
    // Field names become attribute names of every ROW, so they must be XML names and unique.
    void checkFields() const
    {
        // The name goes into attrname and into every ROW as an attribute name without escaping, so
        // it must start with a letter or _ and hold only letters, digits, _, . and -; "2A" or
        // "Valor Total" is refused.
        static const QRegularExpression xmlName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.\\-]*$"));
        QStringList seen;
        for (const auto &field : m_packet.fields) {
            if (!xmlName.match(field.name).hasMatch())
                throw DataPacketError(
                    QStringLiteral("O nome de campo \"%1\" não pode ser gravado no arquivo.")
                        .arg(field.name));
            // The comparison is exact-case, like the reader's.
            if (seen.contains(field.name))
                throw DataPacketError(
                    QStringLiteral("O campo \"%1\" aparece duas vezes.").arg(field.name));
            seen << field.name;
        }
    }

    void writeField(const DataPacketField &field)
    {
        m_out += QStringLiteral("<FIELD attrname=\"%1\" fieldtype=\"%2\"")
                     .arg(field.name, escaped(field.type, field.name));
        // Zero decimals and width are left out, matching the reader's 0 for an absent attribute,
        // so a reload gives back the same field.
        if (field.decimals > 0)
            m_out += QStringLiteral(" DECIMALS=\"%1\"").arg(field.decimals);
        if (field.width > 0)
            m_out += QStringLiteral(" WIDTH=\"%1\"").arg(field.width);
        if (!field.subtype.isEmpty())
            m_out += QStringLiteral(" SUBTYPE=\"%1\"").arg(escaped(field.subtype, field.name));
        m_out += QLatin1String("/>");
    }

    void writeRow(qsizetype row)
    {
        const auto &values = m_packet.rows.at(row);
        m_out += QLatin1String("<ROW");
        // A row shorter than the field list leaves the remaining fields out, and they read back as
        // null; values beyond the field count are ignored.
        for (qsizetype i = 0; i < m_packet.fields.size() && i < values.size(); ++i) {
            const auto &field = m_packet.fields.at(i);
            const auto kind = DataPacketValue::kindOf(field.type);
            const QVariant &value = values.at(i);
            // Nulls are omitted, since an absent attribute is how the format marks null.
            if (!value.isValid() || value.isNull())
                continue;
            const auto text = DataPacketValue::toText(kind, value);
            // Record numbers in messages count from 1.
            if (!text)
                throw DataPacketError(
                    QStringLiteral("O valor \"%1\" do campo \"%2\" no registro %3 não é %4.")
                        .arg(value.toString(), field.name)
                        .arg(row + 1)
                        .arg(DataPacketValue::expected(kind)));
            m_out += QStringLiteral(" %1=\"%2\"").arg(field.name, escaped(*text, field.name, row));
        }
        m_out += QLatin1String("/>\n");
    }

    // A row of -1 marks field metadata, whose message names no record.
    QString escaped(const QString &text, const QString &field, qsizetype row = -1)
    {
        QString out;
        if (!m_escaper.escape(text, out)) {
            const QString where =
                row < 0 ? QString() : QStringLiteral(" no registro %1").arg(row + 1);
            throw DataPacketError(QStringLiteral("O valor do campo \"%1\"%2 tem um caractere de "
                                                 "controle que o arquivo XML não admite.")
                                      .arg(field, where));
        }
        return out;
    }

    // A reference: the writer must not outlive the packet it was given.
    const DataPacket &m_packet;
    AttributeEscaper m_escaper;
    QString m_out;
};

} // namespace

// Linear search; of names differing only in case, the first wins.
int DataPacket::fieldIndex(const QString &name) const
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant DataPacket::value(int row, const QString &field) const
{
    const int column = fieldIndex(field);
    // An unknown field, a row out of range or a row too short all give an invalid QVariant, the
    // same as a stored null.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows.at(row).size())
        return {};
    return rows.at(row).at(column);
}

DataPacket DataPacket::load(const QString &filePath)
{
    QFile file(filePath);
    // Checked apart from open() so that a missing file gets the plain "not found" message.
    if (!file.exists())
        throw DataPacketError(QStringLiteral("Arquivo \"%1\" não encontrado.").arg(filePath));
    if (!file.open(QIODevice::ReadOnly))
        throw DataPacketError(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                  .arg(filePath, file.errorString()));
    // The whole file is read before decoding, since the encoding is known only from the head.
    return parse(file.readAll(), filePath);
}

DataPacket DataPacket::parse(const QByteArray &xml, const QString &sourceName)
{
    // The source name serves only the error messages.
    PacketReader reader(decode(xml, sourceName), sourceName);
    return reader.read();
}

QByteArray DataPacket::toXml(const QString &encoding) const
{
    QStringEncoder encoder(encoding.toLatin1().constData());
    // An empty name is refused too, so the declaration written always names an encoding.
    if (!encoder.isValid() || encoding.isEmpty())
        throw DataPacketError(
            QStringLiteral("A codificação \"%1\" não é conhecida.").arg(encoding));
    PacketWriter writer(*this, encoding);
    // The encoding name goes into the declaration unchanged, so load picks the same decoder when
    // the file is read back.
    const QByteArray bytes = encoder.encode(writer.write(encoding));
    if (encoder.hasError())
        throw DataPacketError(
            QStringLiteral("O conteúdo não pode ser gravado na codificação \"%1\".").arg(encoding));
    return bytes;
}

void DataPacket::save(const QString &filePath, const QString &encoding) const
{
    // Encoding comes first, so a conversion error leaves the existing file untouched.
    const QByteArray bytes = toXml(encoding);
    try {
        AtomicFileWriter::writeFile(filePath, bytes);
    } catch (const FileWriteError &e) {
        // The write error's message, naming the file and the reason, is kept, so callers need to
        // catch only DataPacketError.
        throw DataPacketError(e.message());
    }
}

} // namespace zolt::util
