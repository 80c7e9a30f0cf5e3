/*
 * Tests DataPacket, an in-memory table of typed fields and QVariant rows that is saved to and
 * parsed from DATAPACKET XML. A sample packet covering escapes, accents and nulls is saved in
 * three encodings and loaded back, and each value and its QVariant type are compared. Other tests
 * parse hand-written XML to check null versus empty attributes, encoding declarations and the
 * wording of each parse error. The last test shows that a refused save leaves the earlier file in
 * place.
 */
#include "util/DataPacket.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using zolt::util::DataPacket;
using zolt::util::DataPacketError;
using zolt::util::DataPacketField;

namespace {

DataPacket sample()
{
    DataPacket packet;
    // Each entry gives name and type, plus width, decimals and subtype where used; the sample has
    // one field of each type used here.
    packet.fields = {
        {QStringLiteral("CODIGO"), QStringLiteral("string"), 20},
        {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256},
        {QStringLiteral("QTD"), QStringLiteral("i4")},
        {QStringLiteral("GRANDE"), QStringLiteral("i8")},
        {QStringLiteral("TAXA"), QStringLiteral("r8")},
        {QStringLiteral("VALOR"), QStringLiteral("fixed"), 19, 2},
        {QStringLiteral("DATA"), QStringLiteral("date")},
        {QStringLiteral("MOMENTO"), QStringLiteral("dateTime")},
        {QStringLiteral("ATIVO"), QStringLiteral("boolean")},
        {QStringLiteral("OBS"), QStringLiteral("bin.hex"), 0, 0, QStringLiteral("Text")},
    };
    packet.rows = {
        {QStringLiteral("001"), QStringLiteral("São João - PI & \"Norte\" <x> 'y'\nlinha 2\tfim €"),
         42, qlonglong(9007199254740993LL), 0.1, QStringLiteral("12345678901234567.89"),
         QDate(2014, 3, 31), QDateTime(QDate(2016, 2, 29), QTime(23, 59, 58, 123)), true,
         QStringLiteral("  memo  ")},
        // Nulls everywhere but the key; an empty text is not a null.
        {QStringLiteral("002"), QString(""), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), false, QVariant()},
    };
    return packet;
}

void expectSamePacket(const DataPacket &actual, const DataPacket &expected)
{
    ASSERT_EQ(actual.fields.size(), expected.fields.size());
    for (qsizetype i = 0; i < expected.fields.size(); ++i) {
        EXPECT_EQ(actual.fields[i].name, expected.fields[i].name);
        EXPECT_EQ(actual.fields[i].type, expected.fields[i].type);
        EXPECT_EQ(actual.fields[i].width, expected.fields[i].width);
        EXPECT_EQ(actual.fields[i].decimals, expected.fields[i].decimals);
        EXPECT_EQ(actual.fields[i].subtype, expected.fields[i].subtype);
    }
    ASSERT_EQ(actual.rows.size(), expected.rows.size());
    for (qsizetype r = 0; r < expected.rows.size(); ++r) {
        for (qsizetype c = 0; c < expected.fields.size(); ++c) {
            const QVariant &want = expected.rows[r][c];
            const QVariant &got = actual.rows[r][c];
            SCOPED_TRACE(expected.fields[c].name.toStdString() + " row " + std::to_string(r));
            // Validity is compared first so that a null must come back as a null; the type id then
            // catches a value of the wrong type, such as text where an integer was saved.
            EXPECT_EQ(got.isValid(), want.isValid());
            if (want.isValid()) {
                EXPECT_EQ(got.typeId(), want.typeId());
                EXPECT_EQ(got, want);
            }
        }
    }
}

// A case that unexpectedly parses returns "<no error>", which makes the caller's message checks
// fail.
QString errorOf(const QByteArray &xml)
{
    try {
        // TAB.XML is only the name used in messages; no file is read.
        DataPacket::parse(xml, QStringLiteral("TAB.XML"));
    } catch (const DataPacketError &error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class DataPacketRoundTrip : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DataPacketRoundTrip, KeepsTypesEscapesAccentsAndNulls)
{
    zolt::test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("TAB.XML"));
    const DataPacket original = sample();
    // The parameter names the encoding that save declares and writes.
    original.save(path, QString::fromLatin1(GetParam()));
    // load must pick up the declared encoding by itself.
    expectSamePacket(DataPacket::load(path), original);
}

INSTANTIATE_TEST_SUITE_P(Encodings, DataPacketRoundTrip,
                         ::testing::Values("UTF-8", "ISO-8859-1", "windows-1252"));

TEST(DataPacket, ReadsWindows1252AndLatin1Declarations)
{
    // "SÃO JOÃO – €5" in windows-1252: the dash and the euro sign only exist in that code page.
    const QByteArray cp1252 = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
                              "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                              "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"256\"/>"
                              "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"256\"/>"
                              "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                              "<ROW CODIGO=\"1\" DESCRICAO=\"S\xC3O JO\xC3O \x96 \x80"
                              "5\"/></ROWDATA></DATAPACKET>";
    const DataPacket packet = DataPacket::parse(cp1252, QStringLiteral("TAB.XML"));
    // Lookup by field name ignores case: "descricao" finds DESCRICAO.
    EXPECT_EQ(packet.value(0, QStringLiteral("descricao")).toString(),
              QStringLiteral("SÃO JOÃO – €5"));

    // The same bytes declared as ISO-8859-1 map each byte to the code point of the same number, so
    // 0x96 and 0x80 become control characters instead of the dash and the euro sign.
    QByteArray latin1 = cp1252;
    latin1.replace("windows-1252", "ISO-8859-1");
    EXPECT_EQ(DataPacket::parse(latin1, QStringLiteral("TAB.XML"))
                  .value(0, QStringLiteral("DESCRICAO"))
                  .toString(),
              QStringLiteral("SÃO JOÃO \u0096 \u00805"));
}

TEST(DataPacket, MissingAndEmptyAttributes)
{
    // Neither PARAMS nor WIDTH is given, and parsing still succeeds without them.
    const QByteArray xml = "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS>"
                           "<FIELD attrname=\"A\" fieldtype=\"string\"/>"
                           "<FIELD attrname=\"N\" fieldtype=\"i4\"/>"
                           "</FIELDS></METADATA><ROWDATA>"
                           "<ROW A=\"\" N=\"\" RowState=\"4\"/><ROW/><ROW N=\" 7 \"/>"
                           "</ROWDATA></DATAPACKET>";
    const DataPacket packet = DataPacket::parse(xml, QStringLiteral("TAB.XML"));
    ASSERT_EQ(packet.rows.size(), 3);
    // An empty attribute on a string field gives a valid empty string, while an empty i4 attribute
    // and a missing attribute both give null.
    EXPECT_TRUE(packet.rows[0][0].isValid());
    EXPECT_EQ(packet.rows[0][0].toString(), QString());
    EXPECT_FALSE(packet.rows[0][1].isValid());
    EXPECT_FALSE(packet.rows[1][0].isValid());
    // Blanks around an integer are accepted: " 7 " reads as 7.
    EXPECT_EQ(packet.rows[2][1], QVariant(7));
    // An out-of-range row index and an unknown field name both give null instead of throwing.
    EXPECT_FALSE(packet.value(3, QStringLiteral("A")).isValid());
    EXPECT_FALSE(packet.value(0, QStringLiteral("NONE")).isValid());
}

TEST(DataPacket, MalformedFilesNameTheFileAndTheFault)
{
    // The prefix is left unclosed. The value cases fail on their value before reaching the end,
    // while the truncated case has a valid row and so reaches the missing closing tags.
    const QByteArray head = "<DATAPACKET><METADATA><FIELDS>"
                            "<FIELD attrname=\"A\" fieldtype=\"i4\"/>"
                            "<FIELD attrname=\"D\" fieldtype=\"date\"/>"
                            "<FIELD attrname=\"B\" fieldtype=\"boolean\"/>"
                            "</FIELDS></METADATA><ROWDATA>";
    struct Case
    {
        const char *name;
        QByteArray xml;
        const char *fault;
    };
    // Each message must start with the file prefix and contain the fault fragment. The two
    // encoding cases check both that the declared encoding is known and that the bytes match it.
    const Case cases[] = {
        {"empty", "  \n", "o arquivo está vazio"},
        {"not xml", "isto não é XML", "XML mal formado na linha 1"},
        {"wrong root", "<TABELA/>", "o elemento principal não é DATAPACKET"},
        {"rows before metadata", "<DATAPACKET><ROWDATA/></DATAPACKET>",
         "ROWDATA antes de METADATA"},
        {"no metadata at all", "<DATAPACKET/>", "falta a seção METADATA"},
        {"no fields", "<DATAPACKET><METADATA/></DATAPACKET>", "METADATA sem FIELDS"},
        {"no attrname", "<DATAPACKET><METADATA><FIELDS><FIELD fieldtype=\"i4\"/>",
         "FIELD sem attrname"},
        {"twice", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\"/><FIELD attrname=\"A\"/>",
         "o campo \"A\" aparece duas vezes"},
        {"bad width", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" WIDTH=\"x\"/>",
         "WIDTH \"x\" do campo \"A\" não é um número"},
        {"bad integer", head + "<ROW A=\"12a\"/>",
         "o valor \"12a\" do campo \"A\" não é um número"},
        {"bad date", head + "<ROW D=\"20141345\"/>", "do campo \"D\" não é uma data (AAAAMMDD)"},
        {"bad boolean", head + "<ROW B=\"SIM\"/>", "o valor \"SIM\" do campo \"B\" não é TRUE"},
        {"truncated", head + "<ROW A=\"1\"/>", "o XML termina antes da hora"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-nada\"?><DATAPACKET/>",
         "a codificação \"x-nada\" declarada não é conhecida"},
        {"wrong encoding", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET A=\"S\xC3O\"/>",
         "o conteúdo não está na codificação \"UTF-8\" declarada"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = errorOf(c.xml);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Arquivo \"TAB.XML\" inválido: ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.fault))) << message.toStdString();
    }
}

TEST(DataPacket, MissingFileIsNamed)
{
    try {
        // A missing file gets its own message with the full path, distinct from the invalid-file
        // prefix.
        DataPacket::load(QStringLiteral("/nao/existe/TAB.XML"));
        FAIL() << "no error";
    } catch (const DataPacketError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Arquivo \"/nao/existe/TAB.XML\" não encontrado."));
    }
}

// A save that cannot complete leaves the file that was there untouched.
TEST(DataPacket, FailedSaveKeepsThePreviousFile)
{
    zolt::test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("TAB.XML"));
    const DataPacket good = sample();
    // A valid file is saved first; each refused save below must leave it loadable and equal to
    // this packet.
    good.save(path);

    struct Case
    {
        const char *name;
        DataPacket packet;
        const char *fault;
    };
    DataPacket badValue = good;
    // Row index 1 is "registro 2" in the message, because indexes count from zero and messages
    // count from one.
    badValue.rows[1][2] = QStringLiteral("doze");
    DataPacket badName = good;
    // A name with a space cannot be an XML attribute name, so the save must be refused.
    badName.fields[0].name = QStringLiteral("COD TCE");
    DataPacket control = good;
    // 0x1F is a control character that XML 1.0 cannot carry, even escaped; the literal is split so
    // that B is not read as part of the hex escape.
    control.rows[1][1] = QStringLiteral("A\x1F"
                                        "B");
    const Case cases[] = {
        {"value", badValue, "O valor \"doze\" do campo \"QTD\" no registro 2 não é um número"},
        {"name", badName, "O nome de campo \"COD TCE\" não pode ser gravado"},
        {"control", control, "campo \"DESCRICAO\" no registro 2 tem um caractere de controle"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.packet.save(path);
            ADD_FAILURE() << "no error";
        } catch (const DataPacketError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.fault)))
                << error.message().toStdString();
        }
        // Loading back after each refused save checks that the earlier file is unchanged.
        expectSamePacket(DataPacket::load(path), good);
    }
    // A missing folder and an unknown encoding name are also refused with DataPacketError.
    EXPECT_THROW(good.save(dir.filePath(QStringLiteral("nada/TAB.XML"))), DataPacketError);
    EXPECT_THROW(good.save(path, QStringLiteral("x-nada")), DataPacketError);
}
