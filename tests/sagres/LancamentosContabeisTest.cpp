/*
 * Tests the generator of the accounting-entries document against a Firebird database that is built
 * once per suite from the schema scripts and the journal in kData. Each test calls generate, which
 * sets up a run for unit 101 and entities 1 and 3, runs the generator with a stub engine, a chosen
 * entry strategy and a plan, and collects the written XML, the status lines and the error log into
 * an Outcome. The helpers entries and items cut the XML into the entries of one number and list
 * the item kinds inside each one, so tests can compare kinds in order. Tests that change journal
 * rows put them back after the run, because every test shares the same database. The last two
 * tests check the current-account lookups and amount formatting without any database.
 */
#include "sagres/documents/LancamentosContabeis.h"
#include "PiauiEngineStub.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "pcasp/FragmentSplice.h"
#include "sagres/CodeTable.h"
#include "sagres/DiagnosticTrace.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationError.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/documents/ContaCorrenteItems.h"
#include "sagres/documents/RevenueRelation.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "util/DocumentValues.h"
#include "util/NumberRoutines.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::sagres;

namespace {

// A managing unit of two entities (1 and 3) and an entity of another unit (5). The journal's
// entries, by number:
//  10 a bank line (kind 2) and a commitment cancellation (kind 10); a history over 150 chars
//  11 one account debited and credited alike: nets to zero, left out
//  12 no history; generic accounts (kind 21) with surplus "X" on a class 1 account and " P ",
//     one line a reversal: two entries of the same number
//  13 allocation (kind 7) with a zero row of element "00", a good one, and changes (kind 8)
//     with and without "/" in the act
//  14 transfer between two entities with blank receiving and granting units (kinds 18, 19)
//  15 creditor (kind 3) blank and valid
//  16 revenue (kind 4) of a deduction, financial availability (kind 1) of an unknown source;
//     a history of exactly 40 characters
//  17 a closing entry type (33) in January; 18 and 19 the closings of December (32, 34)
//  20 another unit's entity; 21 a plan account of an unknown kind; 22 carried-over payable
//     liquidation (kind 15); 23 the cash account (kind 2)
const char *const kData = R"(
INSERT INTO CADCLI (MEXER) VALUES ('2015');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE) VALUES (1, 'PREFEITURA', '1', 101, '0101');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE) VALUES (3, 'CAMARA', '2', 101, '0201');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE) VALUES (5, 'OUTRA', '3', 202, '0501');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('111110100', '(2) CAIXA', 'F');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('111110200', '(2) BANCOS', 'F');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('111110300', '(1) DISP', 'F');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('123110100', '(21) BENS', 'P');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('123110200', '(21) OUTROS', NULL);
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('218810100', '(3) CONSIG', 'F');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('351200000', '(18) CONCEDIDAS', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('411210100', '(4) IMPOSTOS', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('451200000', '(19) RECEBIDAS', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('522110100', '(7) DOTACAO', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('522120100', '(8) SUPLEMENTAR', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('622130400', '(10) ANULADO', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('631300000', '(15) RP LIQUIDADO', 'X');
INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('999990000', '(99) OUTRO', 'X');
INSERT INTO RECTAB (CODRE, VALIDO) VALUES ('1112020000', 'S');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA, COD_TCE) VALUES (1, '1.1.1.2.02.00', 'N', '11120200');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO) VALUES (1, 10, '2015-01-05', '111110200', 0, 100, 5, 'N', 1, 'Anulação do empenho nº 12 da Secretaria de Administração referente a aquisição de material de expediente para o setor de compras, conforme processo administrativo nº 77/2015 e nota', '001', '000772', '00000010211', '1', '1');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, CODLO, UO, NDOC, DATA_XML) VALUES (2, 10, '2015-01-05', '622130400', 100, 0, 5, 'N', 1, 'Anulação do empenho nº 12 da Secretaria de Administração referente a aquisição de material de expediente para o setor de compras, conforme processo administrativo nº 77/2015 e nota', '0101', '0101', '000012', '2015-01-05');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (3, 11, '2015-01-06', '123110100', 0, 50, 5, 'N', 1, 'ZERADO ZERADO ZERADO ZERADO ZERADO ZERADO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (4, 11, '2015-01-06', '123110100', 50, 0, 5, 'N', 1, 'ZERADO ZERADO ZERADO ZERADO ZERADO ZERADO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, ISF) VALUES (5, 12, '2015-01-07', '123110200', 0, 30, 5, 'N', 1, 'X');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, ISF) VALUES (6, 12, '2015-01-07', '123110100', 30, 0, 5, 'S', 1, ' P ');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO) VALUES (7, 13, '2015-01-08', '522110100', 0, 10, 2, 'N', 1, 'DOTACAO INICIAL DO ORCAMENTO DE DOIS MIL E QUINZE', '3.3.90.00.00', '0101', '0101', '04', '122', '0001', '2001', '100');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO) VALUES (8, 13, '2015-01-08', '522110100', 10, 0, 2, 'N', 1, 'DOTACAO INICIAL DO ORCAMENTO DE DOIS MIL E QUINZE', '3.3.90.00.00', '0101', '0101', '04', '122', '0001', '2001', '100');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO) VALUES (9, 13, '2015-01-08', '522110100', 0, 25, 2, 'N', 1, 'DOTACAO INICIAL DO ORCAMENTO DE DOIS MIL E QUINZE', '3.3.90.39.00', '0101', '0101', '04', '122', '0001', '2001', '100');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, NUMEROATO, DECRETO_TIPOALT, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO) VALUES (10, 13, '2015-01-08', '522120100', 20, 0, 2, 'N', 1, 'DOTACAO INICIAL DO ORCAMENTO DE DOIS MIL E QUINZE', '15/2015', '1', '3.3.90.39.00', '0101', '0101', '04', '122', '0001', '2001', '100');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, NUMEROATO, DECRETO_TIPOALT, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO) VALUES (11, 13, '2015-01-08', '522120100', 5, 0, 2, 'N', 1, 'DOTACAO INICIAL DO ORCAMENTO DE DOIS MIL E QUINZE', '15', '1', '3.3.90.39.00', '0101', '0101', '04', '122', '0001', '2001', '100');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (12, 14, '2015-01-09', '351200000', 0, 40, 5, 'N', 1, 'REPASSE A CAMARA MUNICIPAL DO DUODECIMO DE JANEIRO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (13, 14, '2015-01-09', '451200000', 40, 0, 5, 'N', 3, 'REPASSE A CAMARA MUNICIPAL DO DUODECIMO DE JANEIRO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (14, 15, '2015-01-10', '218810100', 0, 7, 5, 'N', 1, 'CONSIGNACOES RETIDAS NA FOLHA DE PAGAMENTO DE JANEIRO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, FORN_IDENT) VALUES (15, 15, '2015-01-10', '218810100', 3, 0, 5, 'N', 1, 'CONSIGNACOES RETIDAS NA FOLHA DE PAGAMENTO DE JANEIRO', '52998224725');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (32, 15, '2015-01-10', '123110100', 4, 0, 5, 'N', 1, 'CONSIGNACOES RETIDAS NA FOLHA DE PAGAMENTO DE JANEIRO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, CODRE, FONGRUPO) VALUES (16, 16, '2015-01-12', '411210100', 9, 0, 4, 'N', 1, 'RECEITA DE IMPOSTOS DO MES DE JANEIRO 01', '9510', '100');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, FONGRUPO) VALUES (17, 16, '2015-01-12', '111110300', 0, 9, 4, 'N', 1, 'RECEITA DE IMPOSTOS DO MES DE JANEIRO 01', '555');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (18, 17, '2015-01-13', '123110100', 0, 1, 33, 'N', 1, 'ENCERRAMENTO FORA DE HORA');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (19, 17, '2015-01-13', '123110200', 1, 0, 33, 'N', 1, 'ENCERRAMENTO FORA DE HORA');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (20, 18, '2015-12-31', '123110100', 0, 2, 32, 'N', 1, 'ENCERRAMENTO DAS CONTAS DE RESULTADO DO EXERCICIO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (21, 18, '2015-12-31', '123110200', 2, 0, 32, 'N', 1, 'ENCERRAMENTO DAS CONTAS DE RESULTADO DO EXERCICIO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (22, 19, '2015-12-31', '123110100', 0, 3, 34, 'N', 1, 'TRANSFERENCIA DO RESULTADO DO EXERCICIO PARA O PL');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (23, 19, '2015-12-31', '123110200', 3, 0, 34, 'N', 1, 'TRANSFERENCIA DO RESULTADO DO EXERCICIO PARA O PL');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (24, 20, '2015-01-14', '123110100', 0, 4, 5, 'N', 5, 'LANCAMENTO DE OUTRA UNIDADE GESTORA DO MUNICIPIO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (25, 20, '2015-01-14', '123110200', 4, 0, 5, 'N', 5, 'LANCAMENTO DE OUTRA UNIDADE GESTORA DO MUNICIPIO');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (26, 21, '2015-01-15', '999990000', 0, 3, 5, 'N', 1, 'CONTA DE TIPO DESCONHECIDO NO PLANO DO TRIBUNAL');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (27, 21, '2015-01-15', '123110100', 3, 0, 5, 'N', 1, 'CONTA DE TIPO DESCONHECIDO NO PLANO DO TRIBUNAL');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, CODLO, UO, NDOC, ANO_DOC, DATA_XML) VALUES (28, 22, '2015-01-16', '631300000', 0, 6, 10, 'N', 1, 'LIQUIDACAO DE RESTOS A PAGAR DO EMPENHO 45 DE 2014', '0101', '0101', '000045', 2014, '2015-01-16');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (29, 22, '2015-01-16', '123110100', 6, 0, 10, 'N', 1, 'LIQUIDACAO DE RESTOS A PAGAR DO EMPENHO 45 DE 2014');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO) VALUES (30, 23, '2015-01-17', '111110100', 0, 8, 5, 'N', 1, 'SUPRIMENTO DO CAIXA DA TESOURARIA MUNICIPAL', '000', '000000', '00000009001', '0', '1');
INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, DEBIT, IE, ESTORNO, UG, DISCRI) VALUES (31, 23, '2015-01-17', '123110100', 8, 0, 5, 'N', 1, 'SUPRIMENTO DO CAIXA DA TESOURARIA MUNICIPAL');
)";

// The result of one generation run, flattened to strings so that two runs can be compared with a
// single equality check, as the strategy test does.
struct Outcome
{
    QString xml;
    QStringList status; // "element icon records"
    QStringList errors; // "SEQ/ID/ERRO"
    // True only when the generator's output file could be opened for reading afterwards.
    // NoEntriesWritesNoFile depends on this being false when nothing was written.
    bool written = false;
};

// Every test in this fixture goes through generate. Tests that write to the shared database must
// restore what they change, or later tests will see different entries.
class LancamentosContabeisTest : public ::testing::Test
{
protected:
    // The database is created once, with the full schema and the kData journal, and stays shared
    // by every test in the suite.
    static void SetUpTestSuite()
    {
        s_suite = test::CreatedDatabase::forSuite(
            QStringLiteral("entries.fdb"), data::SchemaScripts::suite(),
            test::CreatedDatabase::fixture(kData, QStringLiteral("lancamentos")));
    }
    // Drops the shared database after the last test in the suite.
    static void TearDownTestSuite() { s_suite.reset(); }

    // Runs the entries generator once for month (for example "01", or "13" and "14" for the
    // closings) with the given strategy and engine plan, and returns what it wrote. Exceptions
    // from the generator, such as GenerationError or pcasp::MissingFragmentError, pass straight
    // out to the caller.
    static Outcome generate(const QString &month, EntryStrategy strategy,
                            const QString &plan = QStringLiteral("PI"))
    {
        // s_suite is null when suite setup did not create the database. The test is then marked
        // failed with the target's reason, and the empty Outcome has written false, so the
        // caller's ASSERT on written stops it.
        if (!s_suite) {
            ADD_FAILURE() << test::FirebirdTestTarget::unavailableReason().toStdString();
            return {};
        }
        // The generator writes into this directory. The file is read back below, while out is
        // still in scope.
        test::TempDir out;
        RunContext context;
        context.exerciseYear = QStringLiteral("2015");
        context.unit = QStringLiteral("101");
        context.entityName = QStringLiteral("PREFEITURA");
        context.cpfContador = QStringLiteral("111.444.777-35");
        context.cpfGestor = QStringLiteral("529.982.247-25");
        context.namespaceBase = QStringLiteral("http://court.test");
        // Only entities 1 and 3 are in scope. The lines of entity 5 (entry 20) are expected to be
        // left out of the document.
        context.entities = EntityScope::entities({1, 3});
        // The optional from Period::fromText is dereferenced without a check, so callers may pass
        // only month texts that Period accepts.
        context.period = *Period::fromText(month, context.yearNumber());
        context.CaminhoTXT = out.path();

        // The source table knows only code 100. Entry 16's financial-availability line carries
        // source 555, which explains the expected "1/16/FONTE DE RECURSO INVÁLIDO" error.
        util::DataPacket sources;
        sources.fields = {{QStringLiteral("CODIGO"), QStringLiteral("string"), 256},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
        sources.rows = {{QStringLiteral("100"), QStringLiteral("RECURSOS ORDINÁRIOS")}};
        const CodeTable sourceTable(sources, {QStringLiteral("CODIGO")}, QStringLiteral("fontes"));

        // Each run opens its own connection to the suite database and reads the journal as it
        // stands at that moment.
        data::FirebirdConnection connection(s_suite->location(),
                                            test::FirebirdTestTarget::credentials());
        connection.open();
        SqlQueryRunner queries(connection.database());
        ErrorLog log;
        StatusList status;
        RunMonitor quiet;
        DiagnosticTrace trace;
        // The plan chosen here decides which fragments the stub engine provides. "PA" is used to
        // show what happens when the kinds fragment is missing.
        test::PiauiEngineStub engine(context.exerciseYear);
        engine.setPlan(plan);
        // The runner collects errors into log and status lines into status. The Outcome below is
        // built from these two objects.
        LayoutRunner runner(context, log, status, queries, quiet);
        // The generator is a temporary that runs as soon as it is built. Nothing catches here, so
        // a failure ends generate before any Outcome is built.
        LancamentosContabeis(runner, &engine, sourceTable, trace, strategy)
            .Gera_LancamentosContabeis();

        Outcome run;
        // If nothing was written, open fails and readAll returns nothing, so xml stays empty and
        // written is false.
        QFile file(QDir(out.path()).filePath(LancamentosContabeis::fileName()));
        run.written = file.open(QIODevice::ReadOnly);
        run.xml = QString::fromUtf8(file.readAll());
        // The icon enum is printed as an int. An empty record count leaves a trailing space, as in
        // "LancamentoContabil 3 ".
        for (const StatusLine &line : status.lines())
            run.status << QStringLiteral("%1 %2 %3")
                              .arg(line.element)
                              .arg(static_cast<int>(line.icon))
                              .arg(line.records);
        // A single arg call fills %2 with ID and %3 with ERRO, after %1 has taken SEQ.
        for (const ErrorEntry &e : log.entries())
            run.errors << QStringLiteral("%1/%2/%3").arg(e.SEQ).arg(e.ID, e.ERRO);
        return run;
    }

    // The text of the entries numbered n, one string per LancamentoContabil.
    static QStringList entries(const QString &xml, int n)
    {
        // Collects every LancamentoContabil whose number tag holds n. A number can occur more than
        // once, as entries 12 and 14 do.
        QStringList found;
        // The number is padded to eight digits: n = 12 gives
        // "<lan:numeroRegiOuLancamento>00000012<". The closing "<" stops 12 from also matching a
        // longer number that begins with the same digits.
        const QString number =
            QStringLiteral("<lan:numeroRegiOuLancamento>%1<").arg(n, 8, 10, QLatin1Char('0'));
        qsizetype at = 0;
        // Each slice runs from an opening tag up to its closing tag, without the closing tag
        // itself. The scan then continues from that closing tag to find the next entry.
        while ((at = xml.indexOf(QStringLiteral("<lan:LancamentoContabil>"), at)) >= 0) {
            const qsizetype end = xml.indexOf(QStringLiteral("</lan:LancamentoContabil>"), at);
            const QString entry = xml.mid(at, end - at);
            if (entry.contains(number))
                found << entry;
            at = end;
        }
        return found;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
};

std::unique_ptr<test::CreatedDatabase> LancamentosContabeisTest::s_suite;

// Returns the names of the item elements in one entry, in the order they appear. Closing tags
// start with "</cc:" and so never match.
QStringList items(const QString &entry)
{
    // Static, so the pattern is compiled once and reused on every call.
    static const QRegularExpression detail(QStringLiteral("<cc:([A-Za-z]+)>"));
    QStringList names;
    for (auto it = detail.globalMatch(entry); it.hasNext();) {
        const QString name = it.next().captured(1);
        // Item elements have capitalised names (such as ContaGenerica), while their fields are
        // lower-case (such as numeroEmpenho). Checking the first letter keeps only the items. The
        // pattern needs at least one letter, so front() always exists.
        if (name.front().isUpper())
            names << name;
    }
    return names;
}

} // namespace

TEST_F(LancamentosContabeisTest, JanuaryWritesTheEntriesOfTheUnitWithTheirItemsInKindOrder)
{
    // January with the set strategy. This is the run whose entries, items, errors and status the
    // rest of this test checks.
    const Outcome run = generate(QStringLiteral("01"), EntryStrategy::Set);
    ASSERT_TRUE(run.written);
    // The namespaces come from namespaceBase, and the managing unit from context.unit "101".
    EXPECT_TRUE(run.xml.startsWith(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<lan:LancamentosContabeis "
        "xmlns:lan=\"http://court.test/sagres2014/xml/LancamentosContabeis\" "
        "xmlns:cc=\"http://court.test/sagres2014/xml/contasCorrentes\" "
        "xmlns:gen=\"http://court.test/sagres2014/xml/genericos\" "
        "xmlns:tab=\"http://court.test/sagres2014/xml/tabelasInternas\" "
        "xmlns:aux=\"http://court.test/sagres2014/xml/cadastrosAuxiliares\">\n  "
        "<lan:PrestacaoContas>\n    <aux:codigoUnidGestora>101</aux:codigoUnidGestora>")));

    // Zero entry, closing types, other unit: left out; 12 twice (reversal flag differs), 14
    // twice (its lines are of two entities, with units of their own).
    const struct
    {
        // The entry number as written in numeroRegiOuLancamento.
        int entry;
        // How many LancamentoContabil elements carry that number. Zero means the entry must be
        // absent.
        int count;
        // The item kinds that each of those elements must contain, in this order.
        QStringList kinds;
    } expected[] = {
        {10, 1, {"AnulacaoEmpenho", "DomicilioBancario"}},
        {11, 0, {}},
        {12, 2, {"ContaGenerica", "ContaGenerica"}},
        {13, 1, {"DotacaoOrcamentaria", "AltDotacaoOrcamentaria", "AltDotacaoOrcamentaria"}},
        {14, 2, {"UnidOrcamentariaRecebedor", "UnidOrcamentariaConcesso"}},
        {15, 1, {"ContaGenerica", "CredorFornecedor", "CredorFornecedor"}},
        {16, 1, {"DisponibilidadeFinanceira", "IdentificadorReceitas"}},
        {17, 0, {}},
        {18, 0, {}},
        {20, 0, {}},
        {21, 1, {"ContaGenerica"}},
        {22, 1, {"LiquidacaoRP", "ContaGenerica"}},
        {23, 1, {"DomicilioBancario", "ContaGenerica"}},
    };
    // A wrong count stops the test at that entry, so the kind checks never run on a list of the
    // wrong size.
    for (const auto &e : expected) {
        const QStringList found = entries(run.xml, e.entry);
        ASSERT_EQ(found.size(), e.count) << e.entry;
        for (const QString &entry : found)
            EXPECT_EQ(items(entry), e.kinds) << e.entry;
    }

    // value(0) returns an empty string if entry 10 is missing, so the contains checks fail instead
    // of indexing out of range.
    const QString e10 = entries(run.xml, 10).value(0);
    EXPECT_TRUE(e10.contains(QStringLiteral("<lan:tipoMoviContabil>2</lan:tipoMoviContabil>")));
    // The amount 100 is written with two decimals, padded with zeros to 16 characters.
    EXPECT_TRUE(e10.contains(QStringLiteral("<lan:valorLancado>0000000000100.00</")));
    // The commitment document "000012" is written as seven digits.
    EXPECT_TRUE(e10.contains(QStringLiteral("<cc:numeroDocuAnulacao>0000012</")));
    // The account "00000010211" followed by its check digit "1" gives the twelve digits written
    // here.
    EXPECT_TRUE(e10.contains(QStringLiteral("<cc:numeroContBancaria>000000102111</")));
    // The history is cut at 150 characters before it is cleaned.
    const QRegularExpression history(QStringLiteral("<lan:historicoRegiContabil>([^<]*)<"));
    // The stored history is longer than 150 characters. The written one is exactly 150,
    // upper-cased, with "Anulação" written as "ANULACAO".
    EXPECT_EQ(history.match(e10).captured(1).size(), 150);
    EXPECT_TRUE(history.match(e10).captured(1).startsWith(QStringLiteral("ANULACAO DO EMPENHO")));
    // Entry 12 has no DISCRI, so its history is a fixed default text followed by complements.
    EXPECT_EQ(history.match(entries(run.xml, 12).value(0)).captured(1),
              QStringLiteral("HISTÓRICO NÃO INFORMADO COMPLEMENTO DE HISTORICO COMPLEMENTO DE "
                             "HISTORICO"));
    // This history is exactly 40 characters long and is written unchanged.
    EXPECT_EQ(history.match(entries(run.xml, 16).value(0)).captured(1),
              QStringLiteral("RECEITA DE IMPOSTOS DO MES DE JANEIRO 01"));

    // Surplus attribute: "X" is written "F"; " P " as it is.
    const QStringList e12 = entries(run.xml, 12);
    EXPECT_TRUE(e12.value(0).contains(QStringLiteral("<cc:atributoSupeFinanceiro>F</")));
    EXPECT_TRUE(e12.value(0).contains(QStringLiteral("<cc:atributoSupeFinanceiro> P </")));
    // The two entries numbered 12 differ only in the reversal flag. Exactly one of them must carry
    // tipoLancContabil 2, which is why the two contains results must differ.
    EXPECT_NE(e12.value(0).contains(QStringLiteral("<lan:tipoLancContabil>2<")),
              e12.value(1).contains(QStringLiteral("<lan:tipoLancContabil>2<")));

    // Entry 13 packs the allocation and both changes into one entry; its zero row with element
    // "00" is logged as an error, not written.
    const QString e13 = entries(run.xml, 13).value(0);
    // Function "04" is written without its leading zero.
    EXPECT_TRUE(e13.contains(QStringLiteral("<cc:codigoFuncao>4</cc:codigoFuncao>")));
    // The element is the fourth group of the category "3.3.90.39.00".
    EXPECT_TRUE(e13.contains(QStringLiteral("<cc:codigoElemDespesa>39</")));
    // The acts "15/2015" and "15" of the two changes account for the two numbers, 000015 and
    // 000000. The year written is 2015.
    EXPECT_TRUE(e13.contains(QStringLiteral("<gen:numero>000015</gen:numero>")));
    EXPECT_TRUE(e13.contains(QStringLiteral("<gen:numero>000000</gen:numero>")));
    EXPECT_TRUE(e13.contains(QStringLiteral("<gen:ano>2015</gen:ano>")));

    const QString e14 = entries(run.xml, 14).value(0);
    // Entry 14's blank receiving unit is written as six zeros, and it is also logged as an invalid
    // receiving unit.
    EXPECT_TRUE(e14.contains(QStringLiteral("<cc:codigoUnidOrcaRecebedora>000000</")));
    const QString e15 = entries(run.xml, 15).value(0);
    // A blank creditor becomes fourteen zeros, the same value VALIDA_CPF_CNPJ returns for an empty
    // string.
    EXPECT_TRUE(e15.contains(QStringLiteral("<cc:cpfCnpjCredor>00000000000000</")));
    EXPECT_TRUE(e15.contains(QStringLiteral("<cc:cpfCnpjCredor>52998224725</")));
    // Revenue code "9510" is expanded to "951000000", matching the DEVOLVE_RECEITA case below.
    EXPECT_TRUE(entries(run.xml, 16)
                    .value(0)
                    .contains(QStringLiteral("<cc:codigoReceOrcamentaria>951000000</")));
    // From 2015 the commitment number comes before the year of a carried-over liquidation.
    EXPECT_TRUE(entries(run.xml, 22)
                    .value(0)
                    .contains(QRegularExpression(QStringLiteral(
                        "<cc:numeroEmpenho>0000045</cc:numeroEmpenho>\\s*<cc:anoEmisRp>2014<"))));
    // The cash entry (23) is written with bank-account type 0, although its row's CONTA_TIPO is
    // "1".
    const QString e23 = entries(run.xml, 23).value(0);
    EXPECT_TRUE(e23.contains(QStringLiteral("<cc:tipoContBancaria>0</")));

    // Errors must match in order and in exact text, one per invalid source, zero element,
    // creditor, receiving unit or surplus attribute.
    EXPECT_EQ(run.errors,
              QStringList({"1/16/FONTE DE RECURSO INVÁLIDO",
                           "7/3.3.90.00.00/CATEGORIA ECONOMICA INVÁLIDA, O ELEMENTO NÃO PODE SER "
                           "\"00\"",
                           "8/15/CNPJ/CPF DO CREDOR/FORNECEDOR INVÁLIDO",
                           "18/14/UNIDADE ORÇAMENTÁRIA DO RECEBEDOR INVÁLIDA",
                           "21/123110200/INFICADOR DE SUPERAVITE FINANCEIRO INESISTENTE, Nº "
                           "SAGRES = 12"}));
    // Every entry row counts, written or not: 10, 11 (zero), 12 twice, 13, 14 twice, 15, 16, 21,
    // 22, 23.
    EXPECT_EQ(run.status, QStringList({"LancamentoContabil 3 ", "LancamentoContabilItem 0 12"}));
}

// The closing periods, months 13 and 14, each write only the entry of their own type, and nothing
// from January.
TEST_F(LancamentosContabeisTest, ClosingMonthsWriteOnlyTheirEntryTypes)
{
    // Month 13 writes entry 18, whose journal type 32 becomes movement type 3. Month 14 writes
    // entry 19, whose type 34 becomes 4.
    const struct
    {
        const char *month;
        int entry;
        const char *type;
    } cases[] = {{"13", 18, "3"}, {"14", 19, "4"}};
    for (const auto &c : cases) {
        const Outcome run = generate(QString::fromLatin1(c.month), EntryStrategy::Set);
        ASSERT_TRUE(run.written) << c.month;
        // Each closing month must write exactly one entry.
        EXPECT_EQ(run.xml.count(QStringLiteral("<lan:LancamentoContabil>")), 1) << c.month;
        const QString entry = entries(run.xml, c.entry).value(0);
        EXPECT_TRUE(entry.contains(QStringLiteral("<lan:tipoMoviContabil>%1<").arg(c.type)))
            << c.month;
    }
}

// The set and per-entry strategies must give the same XML, errors and status, checked for January
// and both closing months.
TEST_F(LancamentosContabeisTest, BothStrategiesWriteTheSameDocumentAndErrors)
{
    for (const char *month : {"01", "13", "14"}) {
        const Outcome set = generate(QString::fromLatin1(month), EntryStrategy::Set);
        const Outcome perEntry = generate(QString::fromLatin1(month), EntryStrategy::PerEntry);
        ASSERT_TRUE(set.written) << month;
        EXPECT_EQ(set.xml, perEntry.xml) << month;
        EXPECT_EQ(set.errors, perEntry.errors) << month;
        EXPECT_EQ(set.status, perEntry.status) << month;
    }
}

// A date the journal lacks goes to the court as 1899-12-30: each such item is logged by its
// entry and commitment, and the items' line is not "generated correctly".
TEST_F(LancamentosContabeisTest, AnItemWithoutItsDateIsLoggedByEntryAndCommitment)
{
    // Clearing DATA_XML on row 28 takes away the liquidation date of entry 22. The row is restored
    // as soon as the run returns.
    s_suite->exec({"UPDATE CONDIA_TCE SET DATA_XML = NULL WHERE SEQUENCIA = 28"});
    const Outcome run = generate(QStringLiteral("01"), EntryStrategy::Set);
    s_suite->exec({"UPDATE CONDIA_TCE SET DATA_XML = '2015-01-16' WHERE SEQUENCIA = 28"});
    ASSERT_TRUE(run.written);
    EXPECT_TRUE(entries(run.xml, 22)
                    .value(0)
                    .contains(QStringLiteral("<cc:dataLiquidacao>1899-12-30</cc:dataLiquidacao>")));
    EXPECT_TRUE(run.errors.contains(QStringLiteral(
        "15/22/0000045/DATA NÃO INFORMADA (dataLiquidacao), EMPENHO 0000045, Nº SAGRES = 22")))
        << run.errors.join('\n').toStdString();
    // value(1) is the items' status line. It returns an empty string if that line is missing, so
    // the comparison fails instead of crashing.
    EXPECT_EQ(run.status.value(1), QStringLiteral("LancamentoContabilItem 0 12"));
}

// A character XML refuses stops the document; the message names the entry it came from.
TEST_F(LancamentosContabeisTest, RefusedCharacterNamesTheEntry)
{
    // Puts control character 1 into the history of entry 16's rows. The expected message quotes
    // this code in decimal and in hex.
    s_suite->exec({"UPDATE CONDIA_TCE SET DISCRI = 'RECEITA DE IMPOSTOS' || ASCII_CHAR(1) ||"
                   " ' DO MES DE JANEIRO' WHERE SEQ_SAGRES = 16"});
    QString message;
    // If no GenerationError is thrown, message stays empty and both expectations below fail.
    try {
        generate(QStringLiteral("01"), EntryStrategy::Set);
    } catch (const GenerationError &e) {
        message = e.message();
    }
    // The history is restored before the expectations run, so a failed check does not leave the
    // changed row behind for later tests.
    s_suite->exec({"UPDATE CONDIA_TCE SET DISCRI = 'RECEITA DE IMPOSTOS DO MES DE JANEIRO 01'"
                   " WHERE SEQ_SAGRES = 16"});
    EXPECT_TRUE(message.contains(QStringLiteral("(código 1, hexadecimal 01)")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(
        QStringLiteral("\nLeiaute LancamentoContabilItem, registro SEQ_SAGRES = 16.")))
        << message.toStdString();
}

TEST_F(LancamentosContabeisTest, NoEntriesWritesNoFile)
{
    // February has no journal lines.
    const Outcome run = generate(QStringLiteral("02"), EntryStrategy::Set);
    // With no entries in the month, written is false.
    EXPECT_FALSE(run.written);
    // Both status lines still appear, with an empty record count.
    EXPECT_EQ(run.status, QStringList({"LancamentoContabil 3 ", "LancamentoContabilItem 3 "}));
}

// Under the "PA" plan the stub lacks the fragment of entry kinds. Both strategies must throw and
// write no file.
TEST_F(LancamentosContabeisTest, PlanWithoutTheKindsFragmentStopsWithoutAFile)
{
    for (const EntryStrategy strategy : {EntryStrategy::Set, EntryStrategy::PerEntry}) {
        EXPECT_THROW(generate(QStringLiteral("01"), strategy, QStringLiteral("PA")),
                     pcasp::MissingFragmentError);
    }
}

// These lookups are static or built from plain maps, so they run without the database.
TEST(ContaCorrenteLookups, DocumentsAndRevenueCodes)
{
    // An empty document gives fourteen zeros.
    EXPECT_EQ(ContaCorrenteItems::VALIDA_CPF_CNPJ(QString()), "00000000000000");
    // The eleven-digit "52998224725" is kept as it is.
    EXPECT_EQ(ContaCorrenteItems::VALIDA_CPF_CNPJ(QStringLiteral("52998224725")), "52998224725");
    EXPECT_EQ(ContaCorrenteItems::VALIDA_CPF_CNPJ(QStringLiteral("11222333000181")),
              "11222333000181");
    // Two fourteen-digit values that differ only in the last digit: the first is kept, the second
    // becomes zeros.
    EXPECT_EQ(ContaCorrenteItems::VALIDA_CPF_CNPJ(QStringLiteral("11222333000180")),
              "00000000000000");

    // Built from two lists of code pairs. The cases below show each list in use, plus the codes
    // that match neither.
    RevenueRelation revenues({{QStringLiteral("11120200"), QStringLiteral("11120299")}},
                             {{QStringLiteral("17210102"), QStringLiteral("17210100")}});
    // "9510" matches no pair and is padded to nine characters.
    EXPECT_EQ(revenues.DEVOLVE_RECEITA(QStringLiteral("9510")), "951000000");
    // The dotted code loses its dots and maps through the first pair to "11120299".
    EXPECT_EQ(revenues.DEVOLVE_RECEITA(QStringLiteral("1.1.1.2.02.00")), "11120299");
    // Ten digits that map through the second pair to "17210100".
    EXPECT_EQ(revenues.DEVOLVE_RECEITA(QStringLiteral("1721010299")), "17210100");
    // "1999" matches no pair and is padded to eight characters.
    EXPECT_EQ(revenues.DEVOLVE_RECEITA(QStringLiteral("1999")), "19990000");
}

// The amount as the engine's exact text and as any other value: the same valorLancado as the
// double read from it, rounded and formatted, and none when it is zero at two decimals.
TEST(ContaCorrenteLookups, AmountsAsWritten)
{
    // Amounts given as exact text, as blank text and as doubles. A null expected value means no
    // amount is written.
    const struct
    {
        // Text, an empty string, or a double, to cover each kind of input that valorLancado is
        // tested with here.
        QVariant amount;
        const char *expected; // null: no item
    } cases[] = {
        {QStringLiteral("-1234.5"), "0000000001234.50"},
        {QStringLiteral("0.05"), "0000000000000.05"},
        {QStringLiteral("-0.05"), "0000000000000.05"},
        {QStringLiteral("7"), "0000000000007.00"},
        {QStringLiteral("007.10"), "0000000000007.10"},
        {QStringLiteral("999999999999.99"), "0999999999999.99"},
        {QStringLiteral("0.00"), nullptr},
        {QStringLiteral("-0.00"), nullptr},
        {QStringLiteral("0.004"), nullptr},
        {QStringLiteral("0.005"), "0000000000000.01"},
        {QStringLiteral("12.345"), "0000000000012.35"},
        {QStringLiteral(" 3.5"), "0000000000003.50"},
        {QStringLiteral("1e3"), "0000000001000.00"},
        {QString(), nullptr},
        {QVariant(2.5), "0000000000002.50"},
        {QVariant(0.1 + 0.2), "0000000000000.30"},
    };
    // Each case is checked two ways: against its fixed text, and against the double-based
    // formatting routine.
    for (const auto &c : cases) {
        const std::optional<QString> written = ContaCorrenteItems::valorLancado(c.amount);
        // Labels any failure below with the input amount.
        SCOPED_TRACE(c.amount.toString().toStdString());
        // Zero at two decimals (such as "0.004" or "-0.00") and blank input must give no value.
        if (!c.expected) {
            EXPECT_FALSE(written.has_value()) << written->toStdString();
            continue;
        }
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, QString::fromLatin1(c.expected));
        // The same amount read as a double must format to the same text. For example, "12.345"
        // gives 12.35, and 0.1 + 0.2 gives 0.30.
        const double value = c.amount.toDouble();
        EXPECT_EQ(*written, util::VALOR_XML(util::FORMATA_DECIMAIS(2, value), 16));
    }
}
