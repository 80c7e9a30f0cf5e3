/*
 * Validates a small commitments document, held inline, against the schemas in ZOLT_SCHEMAS_DIR.
 * validate() substitutes a namespace base for "BASE", writes the text to a temporary
 * EmpenhoseRP.xml and asks SchemaValidator to check it. Each refusal case edits one spot and
 * expects one issue at a fixed line, counted in kDocument. Documents that are malformed or belong
 * to no known schema must report a fatal message instead of passing.
 */
#include "validation/SchemaValidator.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;
using validation::DocumentResult;
using validation::SchemaValidator;

namespace {

// A small commitments document: header and two withholdings. Line numbers matter below.
const char *const kDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<emp:EmpenhoseRP xmlns:emp="BASE/sagres2014/xml/empenhoseRP" xmlns:gen="BASE/sagres2014/xml/genericos" xmlns:tab="BASE/sagres2014/xml/tabelasInternas" xmlns:aux="BASE/sagres2014/xml/cadastrosAuxiliares">
  <emp:PrestacaoContas>
    <aux:codigoUnidGestora>201034</aux:codigoUnidGestora>
    <aux:nomeUnidGestora>PREFEITURA MUNICIPAL</aux:nomeUnidGestora>
    <aux:cpfContador>11144477735</aux:cpfContador>
    <aux:cpfGestor>52998224725</aux:cpfGestor>
    <aux:anoReferencia>2016</aux:anoReferencia>
    <aux:mesReferencia>03</aux:mesReferencia>
    <aux:versaoXml>0</aux:versaoXml>
    <aux:diaInicPresContas>01</aux:diaInicPresContas>
    <aux:diaFinaPresContas>31</aux:diaFinaPresContas>
  </emp:PrestacaoContas>
  <emp:Retencao>
    <emp:codigoUnidOrcamentaria>020100</emp:codigoUnidOrcamentaria>
    <emp:numeroEmpenho>0000012</emp:numeroEmpenho>
    <emp:numeroDocuLiquidacao>000001</emp:numeroDocuLiquidacao>
    <emp:tipoRetencao>1</emp:tipoRetencao>
    <emp:valorRetencao>0000000000150.00</emp:valorRetencao>
  </emp:Retencao>
  <emp:Retencao>
    <emp:codigoUnidOrcamentaria>020100</emp:codigoUnidOrcamentaria>
    <emp:numeroEmpenho>0000013</emp:numeroEmpenho>
    <emp:numeroDocuLiquidacao>000001</emp:numeroDocuLiquidacao>
    <emp:tipoRetencao>2</emp:tipoRetencao>
    <emp:valorRetencao>0000000000020.50</emp:valorRetencao>
  </emp:Retencao>
</emp:EmpenhoseRP>
)";

// Setup and helper mirror JournalSchemaTest, with the inline document in place of a fixture file.
class SchemaValidatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_validator.open(QStringLiteral(ZOLT_SCHEMAS_DIR), &error))
            << error.toStdString();
    }

    // The file name is fixed because report lines begin with it; truncation makes each call check
    // only the latest text.
    DocumentResult validate(QString text, const QString &base = "http://www.tce.pi.gov.br")
    {
        text.replace(QStringLiteral("BASE"), base);
        const QString path = m_dir.filePath(QStringLiteral("EmpenhoseRP.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        return m_validator.validate(path);
    }

    test::TempDir m_dir;
    SchemaValidator m_validator;
};

} // namespace

// The fixture itself is valid, also under another namespace base and exercise year (a court's
// later set or a setting of another base): the document kind is what matters.
TEST_F(SchemaValidatorTest, AcceptsTheFixtureUnderAnyBaseAndYear)
{
    // The https base also moves the namespaces to another year, so one pass keeps the defaults and
    // the other changes both base and year.
    for (const QString base : {"http://www.tce.pi.gov.br", "https://sagres.example.org"}) {
        QString text = QString::fromUtf8(kDocument);
        if (base.startsWith("https"))
            text.replace(QStringLiteral("sagres2014"), QStringLiteral("sagres2016"));
        const DocumentResult result = validate(text, base);
        EXPECT_TRUE(result.valid())
            << base.toStdString() << ": " << result.lines().join('\n').toStdString();
    }
}

// The ways the court refuses a document, each found at its line with its element and told in
// Portuguese.
TEST_F(SchemaValidatorTest, ReportsEachRefusalWithLineElementAndReason)
{
    struct Case
    {
        const char *name;
        QString from, to;
        int line;
        const char *element;
        const char *reason;
    };
    // The second withholding's key fields; the duplicate case rewrites them to match the first
    // withholding.
    const QString second =
        QStringLiteral("<emp:numeroEmpenho>0000013</emp:numeroEmpenho>\n"
                       "    <emp:numeroDocuLiquidacao>000001</emp:numeroDocuLiquidacao>\n"
                       "    <emp:tipoRetencao>2</emp:tipoRetencao>");
    const QList<Case> cases = {
        {"element out of order",
         "<emp:tipoRetencao>2</emp:tipoRetencao>\n    "
         "<emp:valorRetencao>0000000000020.50</emp:valorRetencao>",
         "<emp:valorRetencao>0000000000020.50</emp:valorRetencao>\n    "
         "<emp:tipoRetencao>2</emp:tipoRetencao>",
         25, "emp:valorRetencao", "fora de ordem"},
        {"code too long",
         "<emp:codigoUnidOrcamentaria>020100</emp:codigoUnidOrcamentaria>\n    "
         "<emp:numeroEmpenho>0000013",
         "<emp:codigoUnidOrcamentaria>0201000</emp:codigoUnidOrcamentaria>\n    "
         "<emp:numeroEmpenho>0000013",
         22, "emp:codigoUnidOrcamentaria", "código de exatamente 6 dígitos"},
        {"money with a comma", "0000000000150.00", "0000000000150,00", 19, "emp:valorRetencao",
         "valor '0000000000150,00' fora do formato exigido (valor de 16 caracteres"},
        {"duplicate key", second,
         QString(second).replace("0000013", "0000012").replace(">2<", ">1<"), 21, "emp:Retencao",
         "registro repetido"},
        {"missing element",
         "<emp:numeroDocuLiquidacao>000001</emp:numeroDocuLiquidacao>\n    <emp:tipoRetencao>2",
         "<emp:tipoRetencao>2", 24, "emp:tipoRetencao",
         "fora de ordem ou não previsto neste ponto; esperado: numeroDocuLiquidacao, "
         "numeroDocuPagamento"},
        {"missing last element", "\n    <emp:valorRetencao>0000000000020.50</emp:valorRetencao>",
         "", 21, "emp:Retencao", "falta elemento obrigatório; esperado: valorRetencao"},
        {"code outside its list", "<emp:tipoRetencao>2<", "<emp:tipoRetencao>7<", 25,
         "emp:tipoRetencao", "valor '7' não é um dos códigos aceitos (1, 2, 5)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = QString::fromUtf8(kDocument);
        ASSERT_TRUE(text.contains(c.from));
        // Replacing the last occurrence means text shared by both withholdings is edited in the
        // second one, which the line numbers assume.
        text.replace(text.lastIndexOf(c.from), c.from.size(), c.to);
        const DocumentResult result = validate(text);
        // A single issue shows that the edit was reported once and by itself.
        ASSERT_EQ(result.issues.size(), 1) << result.lines().join('\n').toStdString();
        EXPECT_EQ(result.issues.first().line, c.line);
        EXPECT_EQ(result.issues.first().element, QString::fromUtf8(c.element));
        EXPECT_TRUE(result.issues.first().message.contains(QString::fromUtf8(c.reason)))
            << result.issues.first().message.toStdString();
        EXPECT_TRUE(result.lines().first().startsWith(
            QStringLiteral("EmpenhoseRP.xml, linha %1, elemento %2: ").arg(c.line).arg(c.element)));
    }
}

// What cannot be checked at all says so, instead of passing for valid.
TEST_F(SchemaValidatorTest, ReportsDocumentsItCannotCheck)
{
    // An unclosed element cannot be parsed, so the result carries a fatal message with its line
    // instead of issues.
    const DocumentResult broken = validate(QStringLiteral("<emp:EmpenhoseRP><unclosed>"));
    EXPECT_FALSE(broken.valid());
    EXPECT_TRUE(broken.fatal.startsWith(QStringLiteral("XML malformado na linha 1")))
        << broken.fatal.toStdString();
    // A well-formed document whose namespace matches no loaded schema must also fail, not pass for
    // valid.
    const DocumentResult foreign =
        validate(QStringLiteral("<x:Outro xmlns:x=\"http://outro/xml/outro\"/>"));
    EXPECT_FALSE(foreign.valid());
    EXPECT_TRUE(foreign.fatal.contains(QStringLiteral("nenhum esquema")))
        << foreign.fatal.toStdString();
}
