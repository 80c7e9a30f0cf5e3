/*
 * Validates the journal-entries fixture against the schemas in ZOLT_SCHEMAS_DIR, first as it is
 * and then after one targeted text change per case. The fixture holds a "BASE" token that
 * validate() replaces with a namespace base before writing the document to a temporary folder, and
 * SchemaValidator then checks that file. Each faulty case must produce exactly one issue, whose
 * line, element and Portuguese message are compared along with the start of its formatted report
 * line. Expected lines are computed from the edited text, so the fixture may change without the
 * cases being renumbered.
 */
#include "support/TempDir.h"
#include "validation/SchemaValidator.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;
using validation::DocumentResult;
using validation::SchemaValidator;

namespace {

// fixtures/LancamentosContabeis.xml: two entries of one number (two units) whose items carry every
// kind of account detail, the allocation change's decree and both orders of a payable's
// liquidation among them.
QString fixture()
{
    // A missing or unreadable fixture gives an empty string, which SetUp then rejects.
    QFile file(QStringLiteral(ZOLT_VALIDATION_FIXTURES "/LancamentosContabeis.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int lineAt(const QString &text, qsizetype position)
{
    return int(text.left(position).count(QLatin1Char('\n'))) + 1;
}

class JournalSchemaTest : public ::testing::Test
{
protected:
    // Every test needs compiled schemas, so a failure to open the folder stops the test here with
    // the validator's own error text.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_validator.open(QStringLiteral(ZOLT_SCHEMAS_DIR), &error))
            << error.toStdString();
        m_text = fixture();
        ASSERT_FALSE(m_text.isEmpty());
    }

    // The text is taken by value, so replacing BASE never alters m_text. The file is truncated on
    // each call and keeps a fixed name, because that name starts every report line the cases
    // check.
    DocumentResult validate(QString text, const QString &base = "http://www.tce.pi.gov.br")
    {
        text.replace(QStringLiteral("BASE"), base);
        const QString path = m_dir.filePath(QStringLiteral("LancamentosContabeis.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        return m_validator.validate(path);
    }

    test::TempDir m_dir;
    SchemaValidator m_validator;
    QString m_text;
};

} // namespace

// Every detail kind as the layouts write it passes, also under a court's set of another base and
// year (the details' own namespace is mapped with the document's).
TEST_F(JournalSchemaTest, AcceptsEveryKindOfAccountDetail)
{
    // Guards the fixture: each detail kind must appear, so a passing validation really covers all
    // of them.
    for (const char *kind : {"ContaGenerica",
                             "DisponibilidadeFinanceira",
                             "DomicilioBancario",
                             "CredorFornecedor",
                             "IdentificadorReceitas",
                             "ReceitaArrecadar",
                             "PrevisaoReceitaOrcamentaria",
                             "DotacaoOrcamentaria",
                             "AltDotacaoOrcamentaria",
                             "EmissaoEmpenho",
                             "AnulacaoEmpenho",
                             "LiquidacaoEmpenho",
                             "PagamentoEmpenho",
                             "InscricaoRP",
                             "CancelamentoRP",
                             "LiquidacaoRP",
                             "PagamentoRP",
                             "CreditosAPagar",
                             "UnidOrcamentariaRecebedor",
                             "UnidOrcamentariaConcesso",
                             "Competencia"})
        ASSERT_TRUE(m_text.contains(QStringLiteral("<cc:%1>").arg(kind))) << kind;
    const DocumentResult ours = validate(m_text);
    EXPECT_TRUE(ours.valid()) << ours.lines().join('\n').toStdString();
    // The copy changes both the year in the namespaces and the base, and the document must still
    // pass.
    const DocumentResult court =
        validate(QString(m_text).replace("sagres2014", "sagres2016"), "https://sagres.example.org");
    EXPECT_TRUE(court.valid()) << court.lines().join('\n').toStdString();
}

// Each way the court refuses a detail or an entry is found at its line, on its element, and told
// in Portuguese. `at` is the text whose line the complaint names (the last occurrence up to the
// end of the change).
TEST_F(JournalSchemaTest, ReportsEachFaultOfTheDetailsWithLineElementAndReason)
{
    struct Case
    {
        const char *name;
        QString from, to, at;
        const char *element;
        const char *reason;
    };
    // This is the fixture's full history text; the case swaps it for 151 letters, one over the
    // limit.
    const QString history = QStringLiteral("HISTORICO NAO INFORMADO COMPLEMENTO DE HISTORICO "
                                           "COMPLEMENTO DE HISTORICO");
    const QList<Case> cases = {
        {"element out of order",
         "<cc:codigoAplicacao>110</cc:codigoAplicacao>\n"
         "          <cc:dataPagamento>2016-03-15</cc:dataPagamento>",
         "<cc:dataPagamento>2016-03-15</cc:dataPagamento>\n"
         "          <cc:codigoAplicacao>110</cc:codigoAplicacao>",
         "<cc:dataPagamento>", "cc:dataPagamento",
         "fora de ordem ou não previsto neste ponto; esperado: codigoAplicacao"},
        {"a day the calendar lacks", "<cc:dataEmisAnulacao>2016-02-29",
         "<cc:dataEmisAnulacao>2016-02-30", "<cc:dataEmisAnulacao>", "cc:dataEmisAnulacao",
         "valor '2016-02-30' não é uma data válida (AAAA-MM-DD)"},
        {"date in another format", "<cc:dataCredito>2016-03-10", "<cc:dataCredito>10/03/2016",
         "<cc:dataCredito>", "cc:dataCredito", "não é uma data válida"},
        {"over-long document number", "<cc:numeroDocuFiscal>12<",
         "<cc:numeroDocuFiscal>12345678901<", "<cc:numeroDocuFiscal>", "cc:numeroDocuFiscal",
         "texto com 11 caracteres, acima do máximo de 10"},
        {"over-long history", history, QString(151, QLatin1Char('H')),
         "<lan:historicoRegiContabil>", "lan:historicoRegiContabil",
         "texto com 151 caracteres, acima do máximo de 150"},
        {"over-long plan account", "<cc:codigoContContabil>821110000<",
         "<cc:codigoContContabil>8211100000000000000000<", "<cc:codigoContContabil>",
         "cc:codigoContContabil", "fora do formato exigido (de 1 a 21 dígitos)"},
        {"duplicate entry key", "<lan:codigoUnidOrcamentaria>020100<",
         "<lan:codigoUnidOrcamentaria>020600<", "<lan:LancamentoContabil>",
         "lan:LancamentoContabil", "registro repetido: a chave ['00000101', '1', '2', '020600']"},
        {"missing mandatory element",
         "\n          <cc:codigoContContabil>631900000</cc:codigoContContabil>", "",
         "<cc:CancelamentoRP>", "cc:CancelamentoRP",
         "falta elemento obrigatório; esperado: codigoContContabil"},
        {"mandatory element missing inside",
         "<cc:dataCancelamento>2016-03-20</cc:dataCancelamento>\n          ", "",
         "<cc:codigoContContabil>631900000", "cc:codigoContContabil",
         "fora de ordem ou não previsto neste ponto; esperado: dataCancelamento"},
        {"surplus attribute outside its list", "<cc:atributoSupeFinanceiro>P<",
         "<cc:atributoSupeFinanceiro>X<", "<cc:atributoSupeFinanceiro>",
         "cc:atributoSupeFinanceiro", "valor 'X' não é um dos códigos aceitos (F, P)"},
        {"code too long in a detail", "<cc:tipoFontRecurso>101<", "<cc:tipoFontRecurso>1010<",
         "<cc:tipoFontRecurso>", "cc:tipoFontRecurso", "código de exatamente 3 dígitos"},
        {"two details in one item", "</cc:UnidOrcamentariaRecebedor>",
         "</cc:UnidOrcamentariaRecebedor>\n        <cc:ContaGenerica/>", "<cc:ContaGenerica/>",
         "cc:ContaGenerica", "fora de ordem ou não previsto neste ponto"},
        {"detail of another kind's children",
         "<cc:codigoUnidOrcaConcessora>020600</cc:codigoUnidOrcaConcessora>",
         "<cc:codigoUnidOrcaRecebedora>020600</cc:codigoUnidOrcaRecebedora>",
         "<cc:codigoUnidOrcaRecebedora>020600", "cc:codigoUnidOrcaRecebedora",
         "esperado: codigoUnidOrcaConcessora"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = m_text;
        // The last occurrence is edited, and the assertion stops the case if the fixture no longer
        // contains the text.
        const qsizetype from = text.lastIndexOf(c.from);
        ASSERT_GE(from, 0);
        text.replace(from, c.from.size(), c.to);
        // The expected line is that of the last `at` found at or before the end of the
        // replacement. For an edit that removes text, this reaches back to the enclosing element
        // the validator names, such as the opening <cc:CancelamentoRP>.
        const int line = lineAt(text, text.lastIndexOf(c.at, from + c.to.size()));
        const DocumentResult result = validate(text);
        // Exactly one issue is required, so each change must trigger a single complaint and not a
        // cascade of follow-on errors.
        ASSERT_EQ(result.issues.size(), 1) << result.lines().join('\n').toStdString();
        EXPECT_EQ(result.issues.first().line, line);
        EXPECT_EQ(result.issues.first().element, QString::fromUtf8(c.element));
        EXPECT_TRUE(result.issues.first().message.contains(QString::fromUtf8(c.reason)))
            << result.issues.first().message.toStdString();
        // Report lines read "file, linha N, elemento E: " followed by the message.
        EXPECT_TRUE(result.lines().first().startsWith(
            QStringLiteral("LancamentosContabeis.xml, linha %1, elemento %2: ")
                .arg(line)
                .arg(c.element)));
    }
}
