/*
 * Runs the EmpenhoseRP document end to end against a Firebird database created once for the suite
 * from kData, and checks the XML file, status list and error log it leaves. generate sets up a
 * RunContext for one month and year and writes the court's lists into a temporary folder unless
 * told not to. It then runs Gera_EmpenhoseRP through a DocumentRun and collects what the run
 * produced, turning a GenerationError into Outcome::failure. Tests compare whole documents byte
 * for byte or pick fields out with records. Tests that change the shared rows put them back after
 * generating, because every test reads the same database.
 */
#include "sagres/documents/EmpenhoseRP.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "sagres/CourtTables.h"
#include "sagres/DocumentRunFixture.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationError.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "util/DataPacket.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;

namespace {

// A city hall (1) and an absorbed entity (2). Units 0101 (authorizer term 2014-2015) and 0202
// (a term without end date: a current one).
//
// March 2014: commitment 1 (service, court sub-element, invitation 12/13, two withholdings on
// its payment order, partly liquidated and paid by December), 2 (payroll of unit 0202, a
// sub-element missing from the court's list, still unliquidated in December), 3 (creditor of
// kind 03 without registration, exemption, an application code the court does not know, its
// own category missing, partly liquidated), a commitment of zero and one of April.
//
// Carried over from earlier years: 20 processed (2013, partly liquidated before 2014), 21 to 25
// non-processed (2012 personnel, 2013 personnel, 2013 fully liquidated, 2013 and 2011 without
// category), 26 of the absorbed entity, 27 of a unit beginning with 99, 28 of unit 0202 without
// functional code. Withholdings on payments of 20 and 21 in March 2014, and on 20 and 1 in
// March 2015.
const char *const kData = R"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', 101);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, INCORPORADO) VALUES (2, 'ABSORVIDA', '3', 101, 'S');
INSERT INTO VINGRUPO (VINGRUPO) VALUES ('100');
INSERT INTO VINGRUPO (VINGRUPO) VALUES ('999');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('100', '001');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('999', '001');
INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('3.3.90.30.01', '3.3.90.30.045');
INSERT INTO DESFOR (CODIF, INSMF, CODTIP) VALUES (1, NULL, '03');
INSERT INTO DESFOR (CODIF, INSMF, CODTIP) VALUES (2, '12.345.678/0001-95', '02');
INSERT INTO DESFOR (CODIF, INSMF, CODTIP) VALUES (3, '', '03');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (1, '123.456.789-09', 'PREFEITO');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (2, '987.654.321-00', 'SECRETARIO');
INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (1, 1, '0101', '2014-01-01', '2015-12-31');
INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (2, 2, '0202', '2014-01-01', NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, FONGRUPO, RPROC, CFPRO) VALUES (1, 1, 'N', '0101', '33390300', '04', '122', '0001', '2001', '3.3.90.30.01', '100', 'N', '04.122.0001.2001');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, FONGRUPO, RPROC, CFPRO) VALUES (2, 1, 'N', '0202', '33190110', '10', '301', '0002', '2002', '3.1.90.11.42', '100', 'N', '10.301.0002.2002');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, RPROC) VALUES (10, 1, 'S', '0101', '321100000', 'S');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, RPROC) VALUES (11, 1, 'S', '0101', '321100000', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, RPROC) VALUES (12, 2, 'S', '0101', '321100000', 'S');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA) VALUES (2, '1112.04.31', 'N', 1);
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA) VALUES (4, '1113.05.00', 'N', 1);
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, EMPRESA) VALUES (5, '1922.99.00', 'N', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, LICIT, PROCLIC, PRODU, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CODIF, VINGRUPO, VINCODIGO) VALUES (1, 1, '000001', '2014-03-10', 1500.50, 'OR', 'CONVITE', '12/13', 'Material de expediente', '3', '3', '90', '30', '01', '3.3.90.30.01', 2, '100', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, LICIT, PROCLIC, PRODU, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CODIF, VINGRUPO, VINCODIGO) VALUES (2, 2, '000002', '2014-03-11', 800, 'ES', NULL, NULL, 'FOLHA DE PAGAMENTO DOS SERVIDORES EFETIVOS DA SECRETARIA DE SAUDE', '3', '1', '90', '11', '42', '3.1.90.11.42', 1, '100', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, LICIT, PROCLIC, PRODU, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CODIF, VINGRUPO, VINCODIGO) VALUES (3, 1, '000003', '2014-03-12', 300, 'GL', 'DISPENSA', '5/2014', NULL, '3', '3', '90', '39', '07', NULL, 3, '999', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CODIF, VINGRUPO, VINCODIGO) VALUES (4, 1, '000004', '2014-03-13', 0, 'OR', '3', '3', '90', '30', 2, '100', '001');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, LICIT, PROCLIC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CODIF, VINGRUPO, VINCODIGO) VALUES (5, 1, '000005', '2014-04-01', 10, 'OR', 'CONVITE', '99999999999', '3', '3', '90', '30', 2, '100', '001');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (1, 1, '2014-04-01', 1000);
INSERT INTO DESSUB (PKEMP, NUMSUB, VAPAG, DTPAG) VALUES (1, 2, 600, '2014-04-10');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (3, 1, '2014-05-01', 100);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, LICIT, PROCLIC, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (20, 10, '000500', '2013-06-01', 1000, 'EX', 'PREGAO', '8/2013', 'RESTO PROCESSADO', '3.3.90.30.01', 2, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, LICIT, PROCLIC, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (21, 11, '000501', '2012-05-01', 800, 'ES', 'DISPENSA', '3/2012', 'FOLHA ANTIGA', '3.1.90.11.42', 1, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (22, 11, '000502', '2013-08-01', 600, 'ES', 'FOLHA DE DEZEMBRO', '3.1.90.11.42', 1, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (23, 11, '000503', '2013-09-01', 700, 'OR', 'LIQUIDADO', '3.3.90.30.01', 2, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (24, 11, '000504', '2013-10-01', 50, 'OR', 'SEM CATEGORIA RECENTE', NULL, 2, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (25, 11, '000505', '2011-10-01', 40, 'OR', 'SEM CATEGORIA ANTIGO', NULL, 2, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (26, 12, '000506', '2013-06-01', 90, 'OR', 'ENTIDADE INCORPORADA', '3.3.90.30.01', 2, '100', '0101', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (27, 10, '000507', '2013-06-01', 70, 'OR', 'UNIDADE EXTINTA', '3.3.90.30.01', 3, '100', '99001', '04.122.0001.2001', '100');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC_ANT, CODIF, VINGRUPO, CODLO_ANT, CFPRO_ANT, FRG) VALUES (28, 10, '000508', '2013-06-01', 60, 'OR', 'SEM FUNCIONAL', '3.3.90.30.01', 2, '100', '0202', NULL, '100');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (20, 1, '2013-07-01', 400);
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (21, 1, '2012-06-01', 300);
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (23, 1, '2013-10-01', 700);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, EMPRESA) VALUES (50, 7, '2014-03-15', 1);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, EMPRESA) VALUES (51, NULL, '2014-03-16', 1);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, EMPRESA) VALUES (52, 8, '2014-03-20', 1);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, EMPRESA) VALUES (53, 9, '2014-03-21', 1);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, EMPRESA) VALUES (54, 3, '2015-03-05', 1);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, EMPRESA) VALUES (55, 4, '2015-03-06', 1);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (1, 1, 50);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (3, 1, 51);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (20, 1, 52);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (21, 1, 53);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (20, 2, 54);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (1, 3, 55);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (1, 1, 4, '2014-03-15', 75);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (1, 1, 2, '2014-03-15', 10);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (1, 1, 4, '2014-03-15', 5);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (3, 1, 5, '2014-03-16', 20);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (20, 1, 4, '2014-03-20', 50);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (21, 1, 2, '2014-03-21', 30);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (20, 2, 4, '2015-03-05', 12.34);
INSERT INTO RECEIT (PKEMP, NUMSUB, FICHA, DTLAN, VAREC) VALUES (1, 3, 2, '2015-03-06', 8);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, DTLAN, CHEQN) VALUES (90, 52, 20, '2014-03-20', '000123');
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, DTLAN, CHEQN) VALUES (92, 52, 20, '2014-03-20', 'DESCONTO');
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, DTLAN, CHEQN) VALUES (91, 52, 20, '2014-02-20', 'DESCONTO');
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, DTLAN, CHEQN) VALUES (93, 53, 21, '2014-03-21', '000124');
)";

// What one run left behind. xml is empty when no file was written, and failure is empty when the
// document did not throw.
struct Outcome
{
    QByteArray xml;
    QStringList status; // "name icon records"
    QStringList errors; // "SEQ/ID/ERRO"
    QString failure;
};

class EmpenhoseRPTest : public ::testing::Test
{
protected:
    // Built once and shared by every test of the suite, so a test that changes rows must restore
    // them.
    static void SetUpTestSuite() { s_suite = test::documentSuite(kData); }
    static void TearDownTestSuite() { s_suite.reset(); }

    // The court's lists: sub-element 30/001 and 39/999, source 100, application code 100.
    static void writeCourtTables(const QString &folder)
    {
        // Only sub-elements 30/001 and 39/999. Commitment 3's 39/007 therefore falls back to
        // 39999, while the 11/042 of the payroll commitments and payables is missing and gets
        // logged.
        util::DataPacket sub;
        sub.fields = {{QStringLiteral("ELEMENTO"), QStringLiteral("string"), 2},
                      {QStringLiteral("SUB"), QStringLiteral("string"), 3},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 60}};
        sub.rows = {{QStringLiteral("30"), QStringLiteral("001"), QStringLiteral("A")},
                    {QStringLiteral("39"), QStringLiteral("999"), QStringLiteral("B")}};
        sub.save(QDir(folder).filePath(CourtTables::subElementsFile()));
        // One list, saved under two names, serves as both the resource sources and the application
        // codes, and it holds only 100. Commitment 3's VINGRUPO 999 is therefore an unknown
        // application code.
        util::DataPacket codes;
        codes.fields = {{QStringLiteral("CODIGO"), QStringLiteral("string"), 10},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 60}};
        codes.rows = {{QStringLiteral("100"), QStringLiteral("Ordinários")}};
        codes.save(QDir(folder).filePath(CourtTables::resourceSourcesFile()));
        codes.save(QDir(folder).filePath(CourtTables::applicationCodesFile()));
    }

    static Outcome generate(const QString &month, const QString &year, bool withTables = true,
                            const QString &numbering = QStringLiteral("P"))
    {
        // Both folders are removed when generate returns, so the XML is read into the Outcome
        // before that.
        test::TempDir out;
        test::TempDir tablesDir;
        CourtTables tables;
        // Without tables CourtTables stays empty, which turns the sub-element and application-code
        // checks off.
        if (withTables) {
            writeCourtTables(tablesDir.path());
            // loadRequired returns the problems it found; none are expected once all three files
            // are written.
            EXPECT_TRUE(tables.loadRequired(tablesDir.path()).isEmpty());
        }
        RunContext context;
        context.exerciseYear = year;
        // Written as codigoUnidGestora in the header.
        context.unit = QStringLiteral("101");
        context.entityName = QStringLiteral("PREFEITURA");
        context.cpfContador = QStringLiteral("111.222.333-44");
        context.cpfGestor = QStringLiteral("555.666.777-88");
        context.namespaceBase = QStringLiteral("http://court.test");
        // Entity 2 is the absorbed one, so its carried-over commitment 26 must be left out.
        context.entities = EntityScope::entities({1, 2});
        // "P" unless a test asks for "D"; this setting decides how numeroEmpenho and numeroRp are
        // written.
        context.TipoNEMPG = numbering;
        // Dereferenced without a check: each test passes a month that Period::fromText accepts, 14
        // included.
        context.period = *Period::fromText(month, context.yearNumber());
        context.CaminhoTXT = out.path();

        // Opens its own connection and fills context.payableUnits before the document runs.
        test::DocumentRun job(*s_suite, context);
        Outcome run;
        try {
            // A GenerationError ends the document. Its message is kept, and the file is still
            // looked for afterwards, so a test can prove none was left.
            EmpenhoseRP(job.runner, tables).Gera_EmpenhoseRP();
        } catch (const GenerationError &e) {
            run.failure = e.message();
        }
        QFile file(QDir(out.path()).filePath(QStringLiteral("EmpenhoseRP.xml")));
        run.xml = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        run.status = test::statusLines(job.status);
        run.errors = test::errorLines(job.log);
        return run;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
};

std::unique_ptr<test::CreatedDatabase> EmpenhoseRPTest::s_suite;

// The expected opening of every document: unit 101 and the entity name from the context, both CPFs
// reduced to digits, and the first and last day of the period.
QByteArray header(const char *year, const char *month, const char *first, const char *last)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<emp:EmpenhoseRP xmlns:emp=\"http://court.test/sagres2014/xml/empenhoseRP\""
                      " xmlns:gen=\"http://court.test/sagres2014/xml/genericos\""
                      " xmlns:tab=\"http://court.test/sagres2014/xml/tabelasInternas\""
                      " xmlns:aux=\"http://court.test/sagres2014/xml/cadastrosAuxiliares\">\n"
                      "  <emp:PrestacaoContas>\n"
                      "    <aux:codigoUnidGestora>101</aux:codigoUnidGestora>\n"
                      "    <aux:nomeUnidGestora>PREFEITURA</aux:nomeUnidGestora>\n"
                      "    <aux:cpfContador>11122233344</aux:cpfContador>\n"
                      "    <aux:cpfGestor>55566677788</aux:cpfGestor>\n"
                      "    <aux:anoReferencia>") +
           year + "</aux:anoReferencia>\n    <aux:mesReferencia>" + month +
           "</aux:mesReferencia>\n    <aux:versaoXml>0</aux:versaoXml>\n"
           "    <aux:diaInicPresContas>" +
           first + "</aux:diaInicPresContas>\n    <aux:diaFinaPresContas>" + last +
           "</aux:diaFinaPresContas>\n  </emp:PrestacaoContas>\n";
}

// The records of one element, each as "field=value" of the fields asked for, joined by '|'.
QStringList records(const QByteArray &xml, const QString &element, const QStringList &fieldNames)
{
    QStringList out;
    QXmlStreamReader reader(xml);
    QMap<QString, QString> current;
    bool inRecord = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Any start tag with the element's local name opens a record; the prefix is not compared.
        if (reader.isStartElement() && reader.name() == element) {
            inRecord = true;
            current.clear();
        } else if (reader.isStartElement() && inRecord) {
            const QString name = reader.name().toString();
            if (fieldNames.contains(name))
                current.insert(name, reader.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (reader.isEndElement() && reader.name() == element) {
            // A field missing from the record gives an empty part, which keeps each part at the
            // position of its name in fieldNames.
            inRecord = false;
            QStringList parts;
            for (const QString &name : fieldNames)
                parts << current.value(name);
            out << parts.join(QLatin1Char('|'));
        }
    }
    // A document that does not parse fails the test instead of yielding a short list.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

QStringList payables(const QByteArray &xml)
{
    QStringList list = records(xml, QStringLiteral("RestosApagar"),
                               {QStringLiteral("numeroRp"), QStringLiteral("tipoRestPagar"),
                                QStringLiteral("valorEmpenho")});
    // Sorted so the comparison does not depend on the order in which the layout writes payables.
    list.sort();
    return list;
}

} // namespace

TEST_F(EmpenhoseRPTest, MarchWritesCommitmentsAndWithholdings)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // In March 2014 commitments 1, 3 and 2 are written in that order, the two of unit 000101
    // before the one of 000202. Commitment 4 is left out with its zero value, and 5 belongs to
    // April.
    const Outcome run = generate(QStringLiteral("03"), QStringLiteral("2014"));
    // Commitment 1 takes its sub-element from TABCATEC's court code 3.3.90.30.045, its authorizer
    // from the 0101 term (agent 1) and its creditor from DESFOR 2's CNPJ; its process 12/13
    // becomes 000012/2013, and function 04 is written as 4. Its withholdings on order 50 (sequence
    // 7) add up per revenue allocation: 75 + 5 on allocation 4 give 80, and the 10 on allocation 2
    // stays apart. Among the carried-over withholdings, 20's March row 92 gives 000092 while the
    // February row 91 is not used, and 21 has no such row and gets zeros.
    const QByteArray expected =
        header("2014", "03", "01", "31") +
        "  <emp:Empenho>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:codigoFuncao>4</emp:codigoFuncao>\n"
        "    <emp:codigoSubFuncao>122</emp:codigoSubFuncao>\n"
        "    <emp:codigoPrograma>0001</emp:codigoPrograma>\n"
        "    <emp:codigoAcao>2001</emp:codigoAcao>\n"
        "    <emp:codigoCateEconomica>3</emp:codigoCateEconomica>\n"
        "    <emp:codigoNatuDespesa>3</emp:codigoNatuDespesa>\n"
        "    <emp:codigoModaAplicacao>90</emp:codigoModaAplicacao>\n"
        "    <emp:codigoElemDespesa>30</emp:codigoElemDespesa>\n"
        "    <emp:tipoFontRecurso>100</emp:tipoFontRecurso>\n"
        "    <emp:codigoSubeDespesa>30045</emp:codigoSubeDespesa>\n"
        "    <emp:anoEmisEmpenho>2014</emp:anoEmisEmpenho>\n"
        "    <emp:numeroEmpenho>0000001</emp:numeroEmpenho>\n"
        "    <emp:dataEmisEmpenho>2014-03-10</emp:dataEmisEmpenho>\n"
        "    <emp:tipoModaLicitacao>3</emp:tipoModaLicitacao>\n"
        "    <emp:naProcLicitatorio>\n"
        "      <gen:numero>000012</gen:numero>\n"
        "      <gen:ano>2013</gen:ano>\n"
        "    </emp:naProcLicitatorio>\n"
        "    <emp:historicoEmpenho>MATERIAL DE EXPEDIENTE TEXTO COMPLEMENTAR DO EMPENHO DE "
        "DESPESA DA ENTIDADE</emp:historicoEmpenho>\n"
        "    <emp:cpfOrdeDespesa>12345678909</emp:cpfOrdeDespesa>\n"
        "    <emp:cpfCnpjCredor>12345678000195</emp:cpfCnpjCredor>\n"
        "    <emp:codigoAplicacao>100</emp:codigoAplicacao>\n"
        "    <emp:tipoEmpenho>1</emp:tipoEmpenho>\n"
        "    <emp:valorEmpenho>0000000001500.50</emp:valorEmpenho>\n"
        "  </emp:Empenho>\n"
        "  <emp:Empenho>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:codigoFuncao>4</emp:codigoFuncao>\n"
        "    <emp:codigoSubFuncao>122</emp:codigoSubFuncao>\n"
        "    <emp:codigoPrograma>0001</emp:codigoPrograma>\n"
        "    <emp:codigoAcao>2001</emp:codigoAcao>\n"
        "    <emp:codigoCateEconomica>3</emp:codigoCateEconomica>\n"
        "    <emp:codigoNatuDespesa>3</emp:codigoNatuDespesa>\n"
        "    <emp:codigoModaAplicacao>90</emp:codigoModaAplicacao>\n"
        "    <emp:codigoElemDespesa>39</emp:codigoElemDespesa>\n"
        "    <emp:tipoFontRecurso>100</emp:tipoFontRecurso>\n"
        "    <emp:codigoSubeDespesa>39999</emp:codigoSubeDespesa>\n"
        "    <emp:anoEmisEmpenho>2014</emp:anoEmisEmpenho>\n"
        "    <emp:numeroEmpenho>0000003</emp:numeroEmpenho>\n"
        "    <emp:dataEmisEmpenho>2014-03-12</emp:dataEmisEmpenho>\n"
        "    <emp:tipoModaLicitacao>9</emp:tipoModaLicitacao>\n"
        "    <emp:naProcLicitatorio>\n"
        "      <gen:numero>000000</gen:numero>\n"
        "      <gen:ano>0000</gen:ano>\n"
        "    </emp:naProcLicitatorio>\n"
        "    <emp:historicoEmpenho>NADA FOI INFORMADO NO HISTORICO DO EMPENHO DE "
        "DESPESA</emp:historicoEmpenho>\n"
        "    <emp:cpfOrdeDespesa>12345678909</emp:cpfOrdeDespesa>\n"
        "    <emp:cpfCnpjCredor>00000000000000</emp:cpfCnpjCredor>\n"
        "    <emp:codigoAplicacao>999</emp:codigoAplicacao>\n"
        "    <emp:tipoEmpenho>3</emp:tipoEmpenho>\n"
        "    <emp:valorEmpenho>0000000000300.00</emp:valorEmpenho>\n"
        "  </emp:Empenho>\n"
        "  <emp:Empenho>\n"
        "    <emp:codigoUnidOrcamentaria>000202</emp:codigoUnidOrcamentaria>\n"
        "    <emp:codigoFuncao>10</emp:codigoFuncao>\n"
        "    <emp:codigoSubFuncao>301</emp:codigoSubFuncao>\n"
        "    <emp:codigoPrograma>0002</emp:codigoPrograma>\n"
        "    <emp:codigoAcao>2002</emp:codigoAcao>\n"
        "    <emp:codigoCateEconomica>3</emp:codigoCateEconomica>\n"
        "    <emp:codigoNatuDespesa>1</emp:codigoNatuDespesa>\n"
        "    <emp:codigoModaAplicacao>90</emp:codigoModaAplicacao>\n"
        "    <emp:codigoElemDespesa>11</emp:codigoElemDespesa>\n"
        "    <emp:tipoFontRecurso>100</emp:tipoFontRecurso>\n"
        "    <emp:codigoSubeDespesa>11042</emp:codigoSubeDespesa>\n"
        "    <emp:anoEmisEmpenho>2014</emp:anoEmisEmpenho>\n"
        "    <emp:numeroEmpenho>0000002</emp:numeroEmpenho>\n"
        "    <emp:dataEmisEmpenho>2014-03-11</emp:dataEmisEmpenho>\n"
        "    <emp:tipoModaLicitacao>9</emp:tipoModaLicitacao>\n"
        "    <emp:naProcLicitatorio>\n"
        "      <gen:numero>000000</gen:numero>\n"
        "      <gen:ano>0000</gen:ano>\n"
        "    </emp:naProcLicitatorio>\n"
        "    <emp:historicoEmpenho>FOLHA DE PAGAMENTO DOS SERVIDORES EFETIVOS DA SECRETARIA DE "
        "SAUDE</emp:historicoEmpenho>\n"
        "    <emp:cpfOrdeDespesa>98765432100</emp:cpfOrdeDespesa>\n"
        "    <emp:cpfCnpjCredor>00000000000000</emp:cpfCnpjCredor>\n"
        "    <emp:codigoAplicacao>100</emp:codigoAplicacao>\n"
        "    <emp:tipoEmpenho>2</emp:tipoEmpenho>\n"
        "    <emp:valorEmpenho>0000000000800.00</emp:valorEmpenho>\n"
        "  </emp:Empenho>\n"
        "  <emp:Retencao>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:numeroEmpenho>0000001</emp:numeroEmpenho>\n"
        "    <emp:numeroDocuPagamento>000007</emp:numeroDocuPagamento>\n"
        "    <emp:tipoRetencao>1</emp:tipoRetencao>\n"
        "    <emp:valorRetencao>0000000000080.00</emp:valorRetencao>\n"
        "  </emp:Retencao>\n"
        "  <emp:Retencao>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:numeroEmpenho>0000001</emp:numeroEmpenho>\n"
        "    <emp:numeroDocuPagamento>000007</emp:numeroDocuPagamento>\n"
        "    <emp:tipoRetencao>2</emp:tipoRetencao>\n"
        "    <emp:valorRetencao>0000000000010.00</emp:valorRetencao>\n"
        "  </emp:Retencao>\n"
        "  <emp:Retencao>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:numeroEmpenho>0000003</emp:numeroEmpenho>\n"
        "    <emp:numeroDocuPagamento>000001</emp:numeroDocuPagamento>\n"
        "    <emp:tipoRetencao>5</emp:tipoRetencao>\n"
        "    <emp:valorRetencao>0000000000020.00</emp:valorRetencao>\n"
        "  </emp:Retencao>\n"
        "  <emp:RetencaoRP>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:anoEmisRp>2013</emp:anoEmisRp>\n"
        "    <emp:numeroEmpenho>0000500</emp:numeroEmpenho>\n"
        "    <emp:naDocumento>000092</emp:naDocumento>\n"
        "    <emp:tipoRetencao>1</emp:tipoRetencao>\n"
        "    <emp:valorRetencao>0000000000050.00</emp:valorRetencao>\n"
        "  </emp:RetencaoRP>\n"
        "  <emp:RetencaoRP>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:anoEmisRp>2012</emp:anoEmisRp>\n"
        "    <emp:numeroEmpenho>0000501</emp:numeroEmpenho>\n"
        "    <emp:naDocumento>000000</emp:naDocumento>\n"
        "    <emp:tipoRetencao>2</emp:tipoRetencao>\n"
        "    <emp:valorRetencao>0000000000030.00</emp:valorRetencao>\n"
        "  </emp:RetencaoRP>\n"
        "</emp:EmpenhoseRP>\n";
    EXPECT_EQ(run.xml.toStdString(), expected.toStdString());
    // RestosApagar has an empty count in March, unlike the three layouts that wrote records.
    EXPECT_EQ(run.status,
              QStringList({"Empenho 0 3", "Retencao 1 3", "RestosApagar 3 ", "RetencaoRP 1 2"}));
    // Commitment 2's 11/042 is missing from the list, and element 11 has no 999. Commitment 3's
    // application code 999 is unknown, and its creditor, kind 03 with an empty registration, has
    // no registration at all.
    EXPECT_EQ(run.errors,
              QStringList({"15/000002/SUBELEMENTO INFORMADO NO EMPENHO - [3.1.90.11 (042) ] NA "
                           "ENTIDADE  1 NÃO É VÁLIDO",
                           "15/000003/CÓDIGO DE APLICAÇÃO INFORMADO NO EMPENHO - [999 ] NA "
                           "ENTIDADE  1 NÃO É VÁLIDO",
                           "15/3/CPF/CNPJ DO CREDOR INVALIDO"}));
}

TEST_F(EmpenhoseRPTest, JanuaryDeclaresTheOpenBalanceOfEarlierYears)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const Outcome run = generate(QStringLiteral("01"), QStringLiteral("2014"));
    // Processed: the whole commitment, whatever was liquidated. Non-processed: what was left
    // to liquidate, personnel apart from 2013 on; fully liquidated, absorbed entities and
    // recent ones without category are not sent.
    EXPECT_EQ(payables(run.xml),
              QStringList({"0000500|1|0000000001000.00", "0000501|2|0000000000500.00",
                           "0000502|3|0000000000600.00", "0000505|2|0000000000040.00",
                           "0000507|1|0000000000070.00", "0000508|1|0000000000060.00"}));
    // One full payable. Unlike a commitment, it writes the sub-element before the source, and
    // PREGAO 8/2013 becomes modality 0 with both number and year.
    EXPECT_TRUE(run.xml.contains(
        "  <emp:RestosApagar>\n"
        "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
        "    <emp:codigoFuncao>4</emp:codigoFuncao>\n"
        "    <emp:codigoSubFuncao>122</emp:codigoSubFuncao>\n"
        "    <emp:codigoPrograma>0001</emp:codigoPrograma>\n"
        "    <emp:codigoAcao>2001</emp:codigoAcao>\n"
        "    <emp:codigoCateEconomica>3</emp:codigoCateEconomica>\n"
        "    <emp:codigoNatuDespesa>3</emp:codigoNatuDespesa>\n"
        "    <emp:codigoModaAplicacao>90</emp:codigoModaAplicacao>\n"
        "    <emp:codigoElemDespesa>30</emp:codigoElemDespesa>\n"
        "    <emp:codigoSubeDespesa>30045</emp:codigoSubeDespesa>\n"
        "    <emp:tipoFontRecurso>100</emp:tipoFontRecurso>\n"
        "    <emp:anoEmisEmpenho>2013</emp:anoEmisEmpenho>\n"
        "    <emp:numeroRp>0000500</emp:numeroRp>\n"
        "    <emp:dataEmisRp>2013-06-01</emp:dataEmisRp>\n"
        "    <emp:tipoModaLicitacao>0</emp:tipoModaLicitacao>\n"
        "    <emp:naProcLicitatorio>\n"
        "      <gen:numero>000008</gen:numero>\n"
        "      <gen:ano>2013</gen:ano>\n"
        "    </emp:naProcLicitatorio>\n"
        "    <emp:historicoRp>RESTO PROCESSADO TEXTO COMPLEMENTAR DO EMPENHO DE DESPESA DA "
        "ENTIDADE</emp:historicoRp>\n"
        "    <emp:cpfOrdeDespesa>12345678909</emp:cpfOrdeDespesa>\n"
        "    <emp:cpfCnpjCredor>12345678000195</emp:cpfCnpjCredor>\n"
        "    <emp:codigoAplicacao>100</emp:codigoAplicacao>\n"
        "    <emp:tipoEmpenho>1</emp:tipoEmpenho>\n"
        "    <emp:valorEmpenho>0000000001000.00</emp:valorEmpenho>\n"
        "    <emp:tipoRestPagar>1</emp:tipoRestPagar>\n"
        "  </emp:RestosApagar>\n"))
        << run.xml.toStdString();
    // An exemption sends no number but keeps the year; a unit of 99 sends no creditor.
    const QStringList details =
        records(run.xml, QStringLiteral("RestosApagar"),
                {QStringLiteral("numeroRp"), QStringLiteral("tipoModaLicitacao"),
                 QStringLiteral("numero"), QStringLiteral("ano"), QStringLiteral("cpfCnpjCredor"),
                 QStringLiteral("cpfOrdeDespesa"), QStringLiteral("codigoFuncao")});
    // 21 is a DISPENSA: payable modality 6, with no number but year 2012. Its creditor is kind 03
    // and is sent as zeros.
    EXPECT_TRUE(details.contains("0000501|6|000000|2012|00000000000000|12345678909|4"));
    // 27's unit 99001 gives no process, an empty creditor and an authorizer of eleven zeros.
    EXPECT_TRUE(details.contains("0000507|9|000000|0000||00000000000|4"));
    // 28 has no functional code, so codigoFuncao is 0, and its unit 0202 takes agent 2's CPF.
    EXPECT_TRUE(details.contains("0000508|9|000000|0000|12345678000195|98765432100|0"));
    // Sequence 17 carries the errors of the payable records, and 18 the creditor message for 27.
    // 25's sub-element has no code at all and is shown as [... (0) ].
    EXPECT_EQ(
        run.errors,
        QStringList({"17/000501/SUBELEMENTO INFORMADO NO EMPENHO - [3.1.90.11 (042) ] NÃO É "
                     "VÁLIDO",
                     "17/000502/SUBELEMENTO INFORMADO NO EMPENHO - [3.1.90.11 (042) ] NÃO É "
                     "VÁLIDO",
                     "17/000505/SUBELEMENTO INFORMADO NO EMPENHO - [... (0) ] NÃO É VÁLIDO",
                     "17/000507/1/EMPENHO/ENTIDADE - UNIDADE ORÇAMENTÁRIA INVÁLIDA",
                     "17/000508/EMPENHO - FUNCAO, SUB, PROG,PROJATIV IVALIDO",
                     "18/000507/1/CPF/CNPJ CREDOR NÃO ENVIADO, UNIDADE ORÇAMENTÁRIA INVÁLIDA"}));
    // Six payables, matching the list above.
    EXPECT_EQ(run.status.at(2), "RestosApagar 0 6");
}

TEST_F(EmpenhoseRPTest, DecemberDeclaresTheYearsUnpaidCommitments)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const Outcome run = generate(QStringLiteral("12"), QStringLiteral("2014"));
    // 1 is partly liquidated: two records. 2 is personnel: kind 3. 3 has no category of its
    // own: its processed amount alone, with the allocation's codes.
    EXPECT_EQ(payables(run.xml),
              QStringList({"0000001|1|0000000000400.00", "0000001|2|0000000000500.50",
                           "0000002|3|0000000000800.00", "0000003|1|0000000000100.00"}));
    const QStringList third =
        records(run.xml, QStringLiteral("RestosApagar"),
                {QStringLiteral("numeroRp"), QStringLiteral("codigoElemDespesa"),
                 QStringLiteral("codigoSubeDespesa"), QStringLiteral("cpfCnpjCredor"),
                 QStringLiteral("codigoPrograma")});
    // 3's codes come from allocation 1 (element 30, sub-element 30045, program 0001), and its
    // creditor is still zeros.
    EXPECT_TRUE(third.contains("0000003|30|30045|00000000000000|0001"))
        << third.join(' ').toStdString();
    // The same faults as in March, but under sequence 17 and with messages that do not name the
    // entity.
    EXPECT_EQ(run.errors,
              QStringList({"17/000002/SUBELEMENTO INFORMADO NO EMPENHO - [3.1.90.11 (042) ] NÃO É "
                           "VÁLIDO",
                           "17/000003/CÓDIGO DE APLICAÇÃO INFORMADO NO EMPENHO - [999] NÃO É "
                           "VÁLIDO",
                           "17/3/CPF/CNPJ CREDOR INVALIDO"}));
}

TEST_F(EmpenhoseRPTest, From2015WithholdingsNameTheLiquidation)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const Outcome run = generate(QStringLiteral("03"), QStringLiteral("2015"));
    // No commitment is dated March 2015, so Empenho shows no count; the withholdings come from
    // orders 55 and 54.
    EXPECT_EQ(run.status,
              QStringList({"Empenho 3 ", "Retencao 1 1", "RestosApagar 3 ", "RetencaoRP 1 1"}));
    // From 2015 the liquidation's number replaces the payment document: liquidation 3 of
    // commitment 1 and liquidation 2 of payable 20, although their orders carry sequences 4 and 3.
    // A payable's withholding names it with numeroRp instead of numeroEmpenho.
    EXPECT_TRUE(
        run.xml.endsWith("  <emp:Retencao>\n"
                         "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
                         "    <emp:numeroEmpenho>0000001</emp:numeroEmpenho>\n"
                         "    <emp:numeroDocuLiquidacao>000003</emp:numeroDocuLiquidacao>\n"
                         "    <emp:tipoRetencao>2</emp:tipoRetencao>\n"
                         "    <emp:valorRetencao>0000000000008.00</emp:valorRetencao>\n"
                         "  </emp:Retencao>\n"
                         "  <emp:RetencaoRP>\n"
                         "    <emp:codigoUnidOrcamentaria>000101</emp:codigoUnidOrcamentaria>\n"
                         "    <emp:anoEmisRp>2013</emp:anoEmisRp>\n"
                         "    <emp:numeroRp>0000500</emp:numeroRp>\n"
                         "    <emp:numeroDocuLiquidacao>000002</emp:numeroDocuLiquidacao>\n"
                         "    <emp:tipoRetencao>1</emp:tipoRetencao>\n"
                         "    <emp:valorRetencao>0000000000012.34</emp:valorRetencao>\n"
                         "  </emp:RetencaoRP>\n"
                         "</emp:EmpenhoseRP>\n"))
        << run.xml.toStdString();
}

TEST_F(EmpenhoseRPTest, ClosingMonthsWriteTheHeaderOnly)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Month 14 writes 31 as both its first and last day and runs no layout, so the status list
    // stays empty.
    const Outcome run = generate(QStringLiteral("14"), QStringLiteral("2014"));
    EXPECT_EQ(run.xml.toStdString(),
              (header("2014", "14", "31", "31") + "</emp:EmpenhoseRP>\n").toStdString());
    EXPECT_TRUE(run.status.isEmpty());
}

TEST_F(EmpenhoseRPTest, WithoutTheCourtsFilesTheirCodesAreNotChecked)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Only the creditor error remains, because the sub-element and the application code are not
    // checked.
    const Outcome run = generate(QStringLiteral("03"), QStringLiteral("2014"), false);
    EXPECT_EQ(run.errors, QStringList({"15/3/CPF/CNPJ DO CREDOR INVALIDO"}));
    // Without the list, the suite's breakdown is sent as it is.
    EXPECT_TRUE(run.xml.contains("<emp:codigoSubeDespesa>39007<"));
}

// The open-ended term of 0202 covers its commitments from its start on, and nothing before it.
TEST_F(EmpenhoseRPTest, AUnitWhoseTermStartsLaterHasNoAuthorizer)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Moves the start of 0202's term past commitment 2 (dated 11 March). It is restored right
    // after both runs, before the assertions.
    s_suite->exec({"UPDATE TCEPI_ORDENADOR SET DTINI = '2014-03-12' WHERE CODIGO = 2"});
    const Outcome march = generate(QStringLiteral("03"), QStringLiteral("2014"));
    // January checks the same unit for the payables, and that log keys the unit as 202 under
    // sequence 18.
    const Outcome january = generate(QStringLiteral("01"), QStringLiteral("2014"));
    s_suite->exec({"UPDATE TCEPI_ORDENADOR SET DTINI = '2014-01-01' WHERE CODIGO = 2"});
    // The unit is logged, and the commitment is still sent, with eleven zeros as its authorizer.
    EXPECT_TRUE(march.errors.contains("15/0202/UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"));
    EXPECT_TRUE(records(march.xml, QStringLiteral("Empenho"),
                        {QStringLiteral("numeroEmpenho"), QStringLiteral("cpfOrdeDespesa")})
                    .contains("0000002|00000000000"));
    EXPECT_TRUE(january.errors.contains("18/202/UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"));
}

TEST_F(EmpenhoseRPTest, TwoAuthorizersAtOnceStopTheDocumentWithTheUnit)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // A second term for 0101 covering all of March overlaps agent 1's term, so commitment 1, dated
    // 10 March, finds two authorizers.
    s_suite->exec({"INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM)"
                   " VALUES (3, 2, '0101', '2014-03-01', '2014-03-31')"});
    const Outcome run = generate(QStringLiteral("03"), QStringLiteral("2014"));
    // Removed before the assertions, so later tests see the original terms.
    s_suite->exec({"DELETE FROM TCEPI_ORDENADOR WHERE CODIGO = 3"});
    EXPECT_TRUE(
        run.failure.startsWith(QStringLiteral("Existem mais de um Ordenador de Despesa para a "
                                              "Unidade Orçamentária [0101] em 10/03/2014")))
        << run.failure.toStdString();
    // The document stops without leaving a file.
    EXPECT_TRUE(run.xml.isEmpty());
}

TEST_F(EmpenhoseRPTest, AProcessNumberTooLargeIsLoggedAndSentAsZeros)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Commitment 5, dated April, has process 99999999999, which has eleven digits.
    const Outcome run = generate(QStringLiteral("04"), QStringLiteral("2014"));
    EXPECT_EQ(run.errors.value(0),
              "15/000005/NÚMERO DO PROCESSO LICITATÓRIO INVÁLIDO: 99999999999");
    EXPECT_TRUE(run.xml.contains("    <emp:naProcLicitatorio>\n"
                                 "      <gen:numero>000000</gen:numero>\n"
                                 "      <gen:ano>0000</gen:ano>\n"))
        << run.xml.toStdString();
    // The refused number is logged, but the record is still written and counted.
    EXPECT_EQ(run.status.value(0), "Empenho 0 1");
}

// The commitment numbers follow the client's numbering kind.
TEST_F(EmpenhoseRPTest, NumbersFollowTheNumberingKind)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Under P the same month writes 0000001 and 0000500 in these fields (see
    // From2015WithholdingsNameTheLiquidation); with D the expected numbers change.
    const Outcome run =
        generate(QStringLiteral("03"), QStringLiteral("2015"), true, QStringLiteral("D"));
    EXPECT_TRUE(run.xml.contains("<emp:numeroEmpenho>0010000</emp:numeroEmpenho>"))
        << run.xml.toStdString();
    EXPECT_TRUE(run.xml.contains("<emp:numeroRp>0000005</emp:numeroRp>"));
}
