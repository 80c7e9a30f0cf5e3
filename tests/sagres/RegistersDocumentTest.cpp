/*
 * Runs the auxiliary-registers document for entity 1 of a small municipality on Firebird and
 * checks what it writes, logs, asks and records in SAGRES_FORNECEDOR and SAGRES_CONCILIA. deliver
 * builds the run context for one month, generates the document, optionally records what was sent,
 * and gathers every outcome into a Delivery. records flattens one XML element kind into comparable
 * strings. The suite database is created once and never reset. What one delivery records therefore
 * shapes what later deliveries send, within a test and across the suite's tests.
 */
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "sagres/DocumentRunFixture.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SilentAbort.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/documents/CadastrosAuxiliares.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;

namespace {

// The accounts, decrees, reconciliation, suppliers, agents and terms of a small municipality
// (entity 1; entity 5 belongs to another managing unit and must never show):
// - a bank account typed with agency and account masks, a cash account wrongly classified,
//   an account inserted in March without agency or class, an account of entity 5;
// - a cheque of March not yet debited by the bank, a January deposit already reconciled;
// - decrees of March, one without its own law;
// - suppliers: a masked CPF (January), one without document (March), a payroll payee (never),
//   a payroll payee of kind 01 (January), one named by the court journal with a wrong CNPJ
//   (March), and a second supplier with the first one's CPF;
// - agents of January and of March (kind 6, no e-mail), authorizer and manager terms.
const char *const kData = R"(
INSERT INTO CADCLI (MEXER, EST, CID) VALUES ('2014', 'PI', 'Teresina');
INSERT INTO PARAMORC (PERCE, LEI) VALUES (25, '12');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE, CGC, ENDERECO, BAIRRO, CEP, FONE) VALUES (1, 'PREFEITURA', '1', 101, '0101', '11.222.333/0001-81', 'Praça da Matriz', 'Centro', '64000-000', '(86) 3222-0000');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (5, 'OUTRA UG', '3', 202);
INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0101', 'Secretaria de Administração', '2014-01-01');
INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('0303', 'Sem Orçamento', '2014-01-01');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) VALUES (1, 1, 'N', '0101', '33190110', 1000);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) VALUES (2, 5, 'N', '0101', '33190110', 1000);
INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE, EMPRESA, CLASSPI, DT_INSERIR) VALUES ('12345-x', '001', '1234-5', 'Conta Movimento', '11120101', '111110200', 1, '1', '2014-01-01');
INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE, EMPRESA, CLASSPI, DT_INSERIR) VALUES ('CX1', '000', NULL, 'Caixa', '31110101', '111110100', 1, '2', '2014-01-01');
INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE, EMPRESA, CLASSPI, DT_INSERIR) VALUES ('9', '104', NULL, 'Aplic', '11120102', '111110300', 1, NULL, '2014-03-05');
INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, BALCO, BALCO_TCE, EMPRESA, CLASSPI, DT_INSERIR) VALUES ('77', '001', '0001', 'Outra entidade', '11120101', '111110200', 5, '1', '2014-01-01');
INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CREDI, DTCONC) VALUES ('2014-01-10', '12345-x', 'Depósito', 1000, '2014-01-15');
INSERT INTO ORDCAI (DTLAN, CONTA, NOME, CHEQN, DEBIT) VALUES ('2014-03-12', '12345-x', 'Cheque ao fornecedor', '123', 150.5);
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DATAPUB) VALUES ('5', NULL, '2014-03-10', '2014-03-11');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DATAPUB) VALUES ('6', '40', '2014-03-20', NULL);
INSERT INTO CADDECRETO (DECRETO, LEI, DTLAN, DATAPUB) VALUES ('1', '12', '2014-01-20', '2014-01-20');
INSERT INTO DESFOR (CODIF, INSMF, NOME, ENDER, NUMERO, BAIRRO, CEP, TELEF, CEPCI, UF, CODTIP) VALUES (10, '123.456.789-09', 'José da Silva Sauro', 'Rua B', 'nº 12', NULL, '64.000-100', NULL, 'Teresina', 'PI', '03');
INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF, CODTIP) VALUES (11, '11.222.333/0001-81', 'Prefeitura Municipal', 'Teresina', 'PI', '04');
INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF, CODTIP) VALUES (12, NULL, 'Sem Documento Ltda', NULL, NULL, '03');
INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF, CODTIP) VALUES (13, '987.654.321-00', 'Servidor da Folha', 'Teresina', 'PI', '03');
INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF, CODTIP) VALUES (14, '529.982.247-25', 'Estagiária Pensionista', 'Teresina', 'PI', '01');
INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF, CODTIP, AUDESP_NUMERO) VALUES (15, '22.333.444/0001-00', 'Construtora Diário', 'Picos', 'PI', '03', 'X15');
INSERT INTO DESFOR (CODIF, INSMF, NOME, CEPCI, UF, CODTIP) VALUES (16, '123.456.789-09', 'José da Silva Sauro', 'Teresina', 'PI', '03');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF) VALUES (1, 1, '1', '2014-01-20', 500, '3', '3', '30', 10);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF) VALUES (2, 1, '2', '2014-03-03', 80, '3', '3', '39', 12);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF) VALUES (3, 1, '3', '2014-01-05', 900, '3', '1', '11', 13);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF) VALUES (4, 1, '4', '2014-01-06', 70, '3', '3', '30', 13);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF) VALUES (5, 1, '5', '2014-01-07', 60, '3', '1', '11', 14);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF) VALUES (6, 2, '6', '2014-01-08', 60, '3', '3', '30', 16);
INSERT INTO CONDIA_TCE (SEQUENCIA, DATAE, UG, FORN_IDENT) VALUES (1, '2014-03-15', 1, 'X15');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, DATA) VALUES (1, '123.456.789-09', '123', 'SSP-PI', 'Prefeita', 'Teresina', 'PI', 'prefeita@cidade.pi.gov.br', '1', '2014-01-05');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, DATA) VALUES (2, '987.654.321-00', '456', 'SSP', 'Gestor do Fundo', 'Teresina', 'PI', NULL, '6', '2014-03-02');
INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (3, '111', 'Sem Tipo', NULL, '2014-03-02');
INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (1, 1, '0101', '2014-03-25', NULL);
INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (2, 2, '0101', '2014-03-10', '2014-03-24');
INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (3, 1, '0303', '2014-03-01', NULL);
INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (1, 1, '0101', '2014-01-02', NULL);
INSERT INTO TCEPI_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) VALUES (2, 2, '0101', '2013-03-10', '2014-03-25');
)";

// The whole outcome of one delivery, gathered so tests compare plain values.
struct Delivery
{
    QByteArray xml;
    QStringList status; // "name icon records"
    QStringList errors; // "SEQ/ID/ERRO"
    QStringList questions;
    // aborted is set only when the document threw SilentAbort. written says whether the output
    // file could be opened afterwards.
    bool aborted = false;
    bool written = false;
    // The message of a DatabaseError thrown by generation or recording; empty when neither failed.
    QString failure; // recording what was sent failed
};

// All tests share s_suite and its data. Rows recorded by a delivery stay for every later test, and
// some tests also change the schema or insert rows.
class RegistersDocumentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Creates the suite's database with kData loaded.
        s_suite = test::documentSuite(kData, QStringLiteral("registers.fdb"));
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    // One delivery of the document; record: what it sent is recorded afterwards, as a run
    // that completes does. stop answers the cash-account question.
    static Delivery deliver(const char *month, const char *year, bool record,
                            const QString &cashClass = QStringLiteral("1"), bool stop = false)
    {
        // Each delivery writes into a fresh temporary directory, so a file found below was written
        // by this run.
        test::TempDir out;
        RunContext context;
        context.exerciseYear = QString::fromLatin1(year);
        context.entity = QStringLiteral("1");
        context.unit = QStringLiteral("101");
        context.namespaceBase = QStringLiteral("http://court.test");
        // Entities 0 and 1 only. The entity condition is an IN list with no null case, so entity
        // 5's account, allocation and commitment stay out.
        context.entities = EntityScope::entities({0, 1});
        // The entity's cash-account class. The tests pass '1' as the standard one; '2' up to 2014
        // and '0' in 2015 make the document ask the cash question.
        context.defaultBankAccountType = cashClass;
        // Dereferenced without a check, so the month text must be one Period::fromText accepts,
        // such as '03' or the closing '13'.
        context.period = *Period::fromText(QString::fromLatin1(month), context.yearNumber());
        context.CaminhoTXT = out.path();

        test::DocumentRun job(*s_suite, context);
        Delivery run;
        // Each question's text is kept. The callback returns the given stop, and true ends the run
        // through SilentAbort before any file is written.
        CadastrosAuxiliares document(job.runner, [&](const QString &text) {
            run.questions << text;
            return stop;
        });
        try {
            document.Gera_CadastrosAuxiliares();
            // Recording runs only after generation has returned, through the job's connection, so
            // an aborted or failed generation records nothing.
            if (record)
                document.marks().GRAVA(job.connection.database(), context);
        } catch (const SilentAbort &) {
            run.aborted = true;
        } catch (const data::DatabaseError &e) {
            // A refused recording lands here with the message meant for the user. The XML written
            // before it is still read below.
            run.failure = e.message();
        }
        // The file is opened whatever happened above. A false written is how an aborted run is
        // told apart from one that only failed to record.
        QFile file(QDir(out.path()).filePath(QStringLiteral("CadastrosAuxiliares.xml")));
        run.written = file.open(QIODevice::ReadOnly);
        run.xml = run.written ? file.readAll() : QByteArray();
        run.status = test::statusLines(job.status);
        run.errors = test::errorLines(job.log);
        return run;
    }

    // Every element of the given name, one per entry, its children joined by "|" as
    // "name=value" (containers give their children's values in order).
    static QStringList records(const QByteArray &xml, const QString &element)
    {
        QStringList found;
        const QString text = QString::fromUtf8(xml);
        // A lazy match with dot-matches-everything: each element's body may span lines and ends at
        // the first closing tag of the same name.
        const QRegularExpression block(QStringLiteral("<aux:%1>(.*?)</aux:%1>").arg(element),
                                       QRegularExpression::DotMatchesEverythingOption);
        // A leaf is an element holding only text, or an empty element. A container's opening tag
        // is followed by another tag rather than text and a closing tag, so only its children
        // match, in document order.
        const QRegularExpression leaf(
            QStringLiteral("<(?:aux|gen):(\\w+)>([^<]*)</|<(?:aux|gen):(\\w+)/>"));
        for (auto m = block.globalMatch(text); m.hasNext();) {
            QStringList parts;
            for (auto l = leaf.globalMatch(m.next().captured(1)); l.hasNext();) {
                const auto v = l.next();
                // An empty element gives its name and '=' with nothing after, so an empty
                // tipoContBancaria becomes 'tipoContBancaria='.
                parts << (v.captured(1).isEmpty()
                              ? v.captured(3) + QStringLiteral("=")
                              : v.captured(1) + QLatin1Char('=') + v.captured(2));
            }
            found << parts.join(QLatin1Char('|'));
        }
        return found;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
};

std::unique_ptr<test::CreatedDatabase> RegistersDocumentTest::s_suite;

} // namespace

// The year's deliveries in the order an accountant makes them, starting late: March before
// January. What each run sends depends on what the runs before it recorded.
TEST_F(RegistersDocumentTest, DeliveriesOfAYearSendEachSupplierOnceAndNumberTheReconciliation)
{
    // Skips the test when no Firebird target is set up, before the shared database is touched.
    ZOLT_REQUIRE_FIREBIRD_TARGET();

    // March first: the year's suppliers so far are sent in March, the first month delivered,
    // and recorded under it; January's reconciliation is recorded along with March's.
    const Delivery lateMarch = deliver("03", "2014", true);
    // Only the first field of each supplier, its document number, is compared. Supplier 13, the
    // payroll payee, is not among the four.
    QStringList sent;
    for (const QString &supplier : records(lateMarch.xml, QStringLiteral("Fornecedor")))
        sent << supplier.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(sent, QStringList({"cpfCnpjCredor=00000000000012", "cpfCnpjCredor=12345678909",
                                 "cpfCnpjCredor=22333444000100", "cpfCnpjCredor=52998224725"}));
    // All four go under reference 03.2014, the month being delivered.
    EXPECT_EQ(
        s_suite->rows(QStringLiteral("SELECT REF, COUNT(*) FROM SAGRES_FORNECEDOR GROUP BY REF")),
        QStringList({"03.2014|4"}));
    // One run numbers all the months it records in sequence. March's items take 1 to 4, then
    // January's two items, recorded by the same run, take 5 and 6.
    EXPECT_EQ(
        s_suite->rows(QStringLiteral(
            "SELECT REF, EMPRESA, MIN(ID), MAX(ID) FROM SAGRES_CONCILIA GROUP BY REF, EMPRESA")),
        QStringList({"01.2014|1|5|6", "03.2014|1|1|4"}));

    // January starts the year's supplier record afresh and sends the payroll as a supplier.
    const Delivery january = deliver("01", "2014", true);
    // January sends every account of entity 1, even account 9, inserted in March. Masks are
    // stripped and padded: agency '1234-5' becomes 001234 and account '12345-x' becomes
    // 00000012345X. Account 9 has no class, so its type is empty, and the cash account goes out as
    // CONTA CAIXA.
    EXPECT_EQ(records(january.xml, QStringLiteral("CadastroContaBancaria")),
              QStringList({"codigoBanco=000|codigoAgencia=000000|numeroContBancaria=000000000000|"
                           "tipoContBancaria=1|descricaoContBancaria=CONTA CAIXA",
                           "codigoBanco=001|codigoAgencia=001234|numeroContBancaria=00000012345X|"
                           "tipoContBancaria=1|descricaoContBancaria=CONTA MOVIMENTO",
                           "codigoBanco=104|codigoAgencia=000000|numeroContBancaria=000000000009|"
                           "tipoContBancaria=|descricaoContBancaria=APLIC"}));
    // Decree 1 is the only one of January. Each numero and ano pair appears twice: first the
    // decree's (000001), then its law's (000012).
    EXPECT_EQ(records(january.xml, QStringLiteral("Decreto")),
              QStringList({"numero=000001|ano=2014|numero=000012|ano=2014|dataDecreto=2014-01-20|"
                           "dataPublDecreto=2014-01-20|tipoPublicacao=1"}));
    // Numbering goes on from the 1 to 6 already recorded, so January's two balance items take 7
    // and 8. The bank balance is the 1000 reconciled deposit and the cash account's is 0, both
    // dated the month's last day.
    EXPECT_EQ(
        records(january.xml, QStringLiteral("ConciliacaoBancaria")),
        QStringList({"codigoBanco=001|codigoAgencia=001234|numeroContBancaria=00000012345X|"
                     "tipoContBancaria=1|numeroSequencial=00000007|tipoConcBancaria=1|"
                     "descricaoSobrValoConciliado=SALDO CONFORME EXTRATO BANCARIO|"
                     "dataFatoConciliado=2014-01-31|numeroChequedocumento=000000|"
                     "numeroDocDebiAutomatico=00000000000|valorConciliado=0000000001000.00",
                     "codigoBanco=000|codigoAgencia=000000|numeroContBancaria=000000000000|"
                     "tipoContBancaria=1|numeroSequencial=00000008|tipoConcBancaria=1|"
                     "descricaoSobrValoConciliado=SALDO CONFORME EXTRATO BANCARIO|"
                     "dataFatoConciliado=2014-01-31|numeroChequedocumento=000000|"
                     "numeroDocDebiAutomatico=00000000000|valorConciliado=0000000000000.00"}));
    // The payroll goes out as a supplier with a zero document and the entity's own address and
    // phone from TABEMPRESA. Texts are upper-cased without accents: 'nº 12' becomes 12, CEP
    // '64.000-100' becomes 64000100, and missing values become NAO INFORMADO or zeros.
    EXPECT_EQ(
        records(january.xml, QStringLiteral("Fornecedor")),
        QStringList({"cpfCnpjCredor=00000000000000|nomeDenoOuRazaJuridica=FOLHA DE PAGAMENTO|"
                     "endereco=PRACA DA MATRIZ|numero=000|bairro=CENTRO|numeroCep=64000000|"
                     "telefone=(86) 32220000|tipoCredor=2|siglaUf=PI|municipio=TERESINA",
                     "cpfCnpjCredor=12345678909|nomeDenoOuRazaJuridica=JOSE DA SILVA SAURO|"
                     "endereco=RUA B|numero=12|bairro=NAO INFORMADO|numeroCep=64000100|"
                     "telefone=NAO INFORMADO|tipoCredor=1|siglaUf=PI|municipio=TERESINA",
                     "cpfCnpjCredor=52998224725|nomeDenoOuRazaJuridica=ESTAGIARIA PENSIONISTA|"
                     "endereco=NAO INFORMADO|numero=0|bairro=NAO INFORMADO|numeroCep=00000000|"
                     "telefone=NAO INFORMADO|tipoCredor=1|siglaUf=PI|municipio=TERESINA"}));
    // Only agent 1 is dated January; agents 2 and 3 are dated March.
    EXPECT_EQ(records(january.xml, QStringLiteral("AgentePolitico")),
              QStringList({"cpfAgenPolitico=12345678909|numeroRgAgenPolitico=00000000123|"
                           "orgaoExpedidor=SSPPI|nome=PREFEITA|"
                           "email=PREFEITA@CIDADE.PI.GOV.BR|tipoAgenPolitico=1"}));
    // Every authorizer term starts in March, so January sends none.
    EXPECT_TRUE(records(january.xml, QStringLiteral("Ordenador")).isEmpty());
    // Manager term 1 started on 2014-01-02 and has no end, so one start date is sent.
    EXPECT_EQ(records(january.xml, QStringLiteral("Gestor")),
              QStringList({"cpfGestor=12345678909|dataInicOuFimVigencia=2014-01-02|"
                           "tipoDataVigencia=1"}));
    // The first four status lines are skipped. Each remaining line holds name, icon and record
    // count; Ordenador sent nothing and has an empty count.
    EXPECT_EQ(january.status.mid(4),
              QStringList({"CadastroContaBancaria 0 3", "Decreto 1 1", "ConciliacaoBancaria 1 2",
                           "Fornecedor 0 3", "AgentePolitico 1 1", "Ordenador 3 ", "Gestor 1 1"}));
    // Class '1' is the standard cash class, so no question is asked.
    EXPECT_TRUE(january.questions.isEmpty());
    // Recording January replaced the four rows of the late March run; the supplier record now
    // holds only January's three.
    EXPECT_EQ(
        s_suite->rows(QStringLiteral("SELECT REF, COUNT(*) FROM SAGRES_FORNECEDOR GROUP BY REF")),
        QStringList({"01.2014|3"}));

    // March: only what is new in March; running it twice sends the same.
    for (int pass = 0; pass < 2; ++pass) {
        // Two passes of the same month: the second must send what the first did, with only the
        // reconciliation numbers moving on.
        const Delivery march = deliver("03", "2014", true);
        // A single account is sent in March, against the three of January.
        EXPECT_EQ(records(march.xml, QStringLiteral("CadastroContaBancaria")).size(), 1);
        // Decree 5 has no law of its own and is sent with 000012, the law in PARAMORC. Decree 6
        // has no publication date, so it goes out as 1899-12-30 and is also logged.
        EXPECT_EQ(
            records(march.xml, QStringLiteral("Decreto")),
            QStringList({"numero=000005|ano=2014|numero=000012|ano=2014|dataDecreto=2014-03-10|"
                         "dataPublDecreto=2014-03-11|tipoPublicacao=1",
                         "numero=000006|ano=2014|numero=000040|ano=2014|dataDecreto=2014-03-20|"
                         "dataPublDecreto=1899-12-30|tipoPublicacao=1"}));
        const QStringList items = records(march.xml, QStringLiteral("ConciliacaoBancaria"));
        ASSERT_EQ(items.size(), 4);
        // The first pass numbers from 9, after January's 7 and 8. The second pass replaces the
        // first pass's 9 to 12 and numbers from 13.
        const int first = pass == 0 ? 9 : 13;
        // The cheque not yet debited is item type 3: number '123' is padded to 000123, and amount
        // 150.5 is written as 0000000000150.50.
        EXPECT_EQ(
            items.at(0),
            QStringLiteral("codigoBanco=001|codigoAgencia=001234|numeroContBancaria=00000012345X|"
                           "tipoContBancaria=1|numeroSequencial=%1|tipoConcBancaria=3|"
                           "descricaoSobrValoConciliado=CHEQUE AO FORNECEDOR|"
                           "dataFatoConciliado=2014-03-12|numeroChequedocumento=000123|"
                           "numeroDocDebiAutomatico=00000000000|valorConciliado=0000000000150.50")
                .arg(first, 8, 10, QLatin1Char('0')));
        // The bank balance at the end of March is still the 1000 of January's deposit.
        EXPECT_TRUE(items.at(1).contains(QStringLiteral("tipoConcBancaria=1|")));
        EXPECT_TRUE(items.at(1).contains(QStringLiteral("dataFatoConciliado=2014-03-31|")));
        EXPECT_TRUE(items.at(1).endsWith(QStringLiteral("valorConciliado=0000000001000.00")));
        // The third item is account 9, of bank 104.
        EXPECT_TRUE(items.at(2).startsWith(QStringLiteral("codigoBanco=104|")));
        // Only suppliers 12 and 15 are new in March. Supplier 15 has no commitment; it is sent
        // because the court journal names it in March through its AUDESP_NUMERO. Its town comes
        // from its own CEPCI, Picos.
        EXPECT_EQ(records(march.xml, QStringLiteral("Fornecedor")),
                  QStringList({"cpfCnpjCredor=00000000000012|"
                               "nomeDenoOuRazaJuridica=SEM DOCUMENTO LTDA|endereco=NAO INFORMADO|"
                               "numero=0|bairro=NAO INFORMADO|numeroCep=00000000|"
                               "telefone=NAO INFORMADO|tipoCredor=3|siglaUf=PI|municipio=TERESINA",
                               "cpfCnpjCredor=22333444000100|"
                               "nomeDenoOuRazaJuridica=CONSTRUTORA DIARIO|endereco=NAO INFORMADO|"
                               "numero=0|bairro=NAO INFORMADO|numeroCep=00000000|"
                               "telefone=NAO INFORMADO|tipoCredor=2|siglaUf=PI|municipio=PICOS"}));
        // Kind 6 is sent, and logged.
        EXPECT_EQ(records(march.xml, QStringLiteral("AgentePolitico")).size(), 1);
        EXPECT_TRUE(records(march.xml, QStringLiteral("AgentePolitico"))
                        .first()
                        .endsWith(QStringLiteral("tipoAgenPolitico=6")));
        // The authorizer of a unit sent this year, by date; unit 0303 has no budget.
        EXPECT_EQ(records(march.xml, QStringLiteral("Ordenador")),
                  QStringList({"cpfAgenPolitico=98765432100|codigoUnidOrcamentaria=000101|"
                               "dataInicOuFimVigencia=2014-03-10|tipoDataVigencia=1",
                               "cpfAgenPolitico=98765432100|codigoUnidOrcamentaria=000101|"
                               "dataInicOuFimVigencia=2014-03-24|tipoDataVigencia=2",
                               "cpfAgenPolitico=12345678909|codigoUnidOrcamentaria=000101|"
                               "dataInicOuFimVigencia=2014-03-25|tipoDataVigencia=1"}));
        // A term started in March of another year counts in March, and its start wins.
        EXPECT_EQ(records(march.xml, QStringLiteral("Gestor")),
                  QStringList({"cpfGestor=98765432100|dataInicOuFimVigencia=2013-03-10|"
                               "tipoDataVigencia=1"}));
        // Each logged line is sequence, identifier and message. They cover account 9's missing
        // agency and class, decree 6's missing publication date, the documents of suppliers 12 and
        // 15, the CPF that suppliers 10 and 16 share, and agent 2's kind.
        EXPECT_EQ(march.errors, QStringList({"5/9/NUMERO DA AGENCIA INVALIDO",
                                             "6/6/DATA DA PUBLICAÇÃO DO DECRETO INVALIDA",
                                             "7/9/CLASSIF. PI NÃO INFORMADA",
                                             "10/12/CPF/CNPJ DO FORNECEDOR INVALIDO",
                                             "10/123.456.789-09/FORNECEDOR EM DUPLICIDADE",
                                             "10/15/CPF/CNPJ DO FORNECEDOR INVALIDO",
                                             "11/987.654.321-00/TIPO INVÁLIDO OU NÃO INFORMADO"}));
    }
    // After both passes March still holds two supplier rows, so recording a month again replaces
    // its rows.
    EXPECT_EQ(
        s_suite->rows(QStringLiteral("SELECT REF, COUNT(*) FROM SAGRES_FORNECEDOR GROUP BY REF")),
        QStringList({"01.2014|3", "03.2014|2"}));
    // January keeps 7 and 8, while March holds only the second pass's 13 to 16.
    EXPECT_EQ(s_suite->rows(
                  QStringLiteral("SELECT REF, MIN(ID), MAX(ID) FROM SAGRES_CONCILIA GROUP BY REF")),
              QStringList({"01.2014|7|8", "03.2014|13|16"}));
}

// From 2015 managers are sent per unit with both ends of the term, and a cash account of the
// books classified other than 0 is logged and may stop the run.
TEST_F(RegistersDocumentTest, From2015ManagersCarryTheirUnitAndTheCashAccountMayStopTheRun)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Year 2015, nothing recorded, cash class '0', and the question answered with go on.
    const Delivery goOn = deliver("03", "2015", false, QStringLiteral("0"), false);
    // The question is the text CadastroContas::cashQuestion gives, asked exactly once.
    EXPECT_EQ(goOn.questions, QStringList({CadastroContas::cashQuestion()}));
    ASSERT_TRUE(goOn.written);
    // The cash account CX1 is logged with its entity even though the run goes on.
    EXPECT_TRUE(goOn.errors.contains(
        QStringLiteral("5/CX1/CLASSIF. PI INVÁLIDA PARA CONTA CAIXA, ENTIDADE [1]")));
    EXPECT_TRUE(goOn.status.contains(QStringLiteral("CadastroContaBancaria 3 "))); // none in 2015
    // From 2015 a manager goes out per unit, with start and end as separate records. Each record
    // carries the appointing act: kind 4, number 000001 of the delivered year, and the term's
    // start as its publication date.
    const QStringList gestor = records(goOn.xml, QStringLiteral("Gestor"));
    const QString act = QStringLiteral("|tipoAtoJuridico=4|numero=000001|ano=2015|"
                                       "dataPublAtoQueNomeGestor=2013-03-10");
    EXPECT_EQ(gestor, QStringList({"cpfAgenPolitico=98765432100|codigoUnidOrcamentaria=000101|"
                                   "dataInicOuFimVigencia=2013-03-10|tipoDataVigencia=1" +
                                       act,
                                   "cpfAgenPolitico=98765432100|codigoUnidOrcamentaria=000101|"
                                   "dataInicOuFimVigencia=2014-03-25|tipoDataVigencia=2" +
                                       act}));
    // In 2015 account 9, which has no class, is sent with type X and the cash account with type 0.
    const QStringList items = records(goOn.xml, QStringLiteral("ConciliacaoBancaria"));
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items.at(2).contains(QStringLiteral("codigoBanco=104|")));
    EXPECT_TRUE(items.at(2).contains(QStringLiteral("|tipoContBancaria=X|")));
    EXPECT_TRUE(items.at(3).contains(QStringLiteral("codigoBanco=000|")));
    EXPECT_TRUE(items.at(3).contains(QStringLiteral("|tipoContBancaria=0|")));

    // Answering stop aborts the run before the XML file exists.
    const Delivery stop = deliver("03", "2015", false, QStringLiteral("0"), true);
    EXPECT_TRUE(stop.aborted);
    EXPECT_FALSE(stop.written);
}

// Up to 2014 the question comes whenever the entity's cash class is not the standard one,
// and never in the closing movements, which send the header alone and record nothing.
TEST_F(RegistersDocumentTest, CashClassQuestionUpTo2014AndClosingMonthsRecordNothing)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // Up to 2014, class '2' differs from the standard '1', so the question is asked once and the
    // cash account is logged.
    const Delivery wrongClass = deliver("02", "2014", false, QStringLiteral("2"));
    EXPECT_EQ(wrongClass.questions.size(), 1);
    EXPECT_TRUE(wrongClass.errors.contains(
        QStringLiteral("5/CX1/CLASSIF. PI INVÁLIDA PARA CONTA CAIXA, ENTIDADE [1]")));
    const Delivery standard = deliver("02", "2014", false, QStringLiteral("1"));
    EXPECT_TRUE(standard.questions.isEmpty());
    EXPECT_FALSE(standard.errors.join('|').contains(QStringLiteral("CONTA CAIXA")));

    // Counts of both record tables, to show that the closing delivery below leaves them unchanged
    // even though it is asked to record.
    const QStringList before = s_suite->rows(QStringLiteral(
        "SELECT COUNT(*) FROM SAGRES_CONCILIA UNION ALL SELECT COUNT(*) FROM SAGRES_FORNECEDOR"));
    const Delivery closing = deliver("13", "2014", true);
    // Month 13 is a closing movement: no status lines and no register element, only the header.
    EXPECT_TRUE(closing.status.isEmpty());
    EXPECT_FALSE(closing.xml.contains("<aux:CadastroContaBancaria>"));
    EXPECT_EQ(s_suite->rows(QStringLiteral("SELECT COUNT(*) FROM SAGRES_CONCILIA UNION ALL "
                                           "SELECT COUNT(*) FROM SAGRES_FORNECEDOR")),
              before);
}

// Recording what a delivery sent is one transaction: when the database refuses any of it (here
// the suite's maintenance lock), nothing is recorded and the user is told.
TEST_F(RegistersDocumentTest, RecordingIsAllOrNothing)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    const QString counts = QStringLiteral(
        "SELECT COUNT(*) FROM SAGRES_CONCILIA UNION ALL SELECT COUNT(*) FROM SAGRES_FORNECEDOR");
    const QStringList before = s_suite->rows(counts);
    // BLOQBANCO 'S' makes the database refuse the recording. It is set back right after the
    // delivery, before any check, because the suite database is shared with the tests that follow.
    s_suite->exec({"UPDATE CADCLI SET BLOQBANCO = 'S'"});
    const Delivery blocked = deliver("04", "2014", true);
    s_suite->exec({"UPDATE CADCLI SET BLOQBANCO = 'N'"});
    // Generation itself succeeded, so the file exists; only the recording failed, and the user
    // gets the message.
    EXPECT_TRUE(blocked.written);
    EXPECT_TRUE(blocked.failure.startsWith(
        QStringLiteral("Os arquivos foram gerados, mas a conciliação bancária e os fornecedores "
                       "enviados não foram registrados")));
    // Nothing of the delivery is left in either table.
    EXPECT_EQ(s_suite->rows(counts), before);
}

// Each entity delivers its own reconciliation: recording a month for entity 1 replaces entity
// 1's items of that month and leaves another entity's as its own run recorded them.
TEST_F(RegistersDocumentTest, RecordingAMonthKeepsTheOtherEntitiesReconciliation)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // A May item of entity 5 with id 900, as if entity 5's own run had recorded it.
    s_suite->exec({"INSERT INTO SAGRES_CONCILIA (EMPRESA, REF, BANCO, AGENCIA, CONTA, TIPOCONTA,"
                   " ID, TIPOCONCILIA) VALUES (5, '05.2014', '001', '000001', '000000000077', '1',"
                   " 900, '1')"});
    const QString month = QStringLiteral(
        "SELECT EMPRESA, COUNT(*), MIN(ID) FROM SAGRES_CONCILIA WHERE REF = '05.2014'"
        " GROUP BY EMPRESA");
    // Two passes: each must replace entity 1's four May items and leave entity 5's single row
    // untouched.
    for (int pass = 0; pass < 2; ++pass) {
        const Delivery may = deliver("05", "2014", true);
        ASSERT_TRUE(may.failure.isEmpty()) << may.failure.toStdString();
        const QStringList recorded = s_suite->rows(month);
        ASSERT_EQ(recorded.size(), 2) << recorded.join(' ').toStdString();
        EXPECT_TRUE(recorded.at(0).startsWith(QStringLiteral("1|4|")))
            << pass << recorded.join(' ').toStdString();
        EXPECT_EQ(recorded.at(1), QStringLiteral("5|1|900")) << pass;
    }
}

// A supplier's values longer than the court's fields go cut, and the supplier is logged with
// every value the court receives shortened.
TEST_F(RegistersDocumentTest, SupplierValuesCutToTheCourtsFieldsAreLogged)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // 85 characters, five more than the court's name field takes.
    const QString name = QStringLiteral("COOPERATIVA DOS PRODUTORES RURAIS DE HORTALICAS E FRUTAS "
                                        "DO VALE DO RIO PARNAIBA LTDA");
    // A suite whose registers hold longer texts than the court's fields.
    s_suite->exec({"ALTER TABLE DESFOR ALTER NOME TYPE VARCHAR(120)",
                   "ALTER TABLE DESFOR ALTER ENDER TYPE VARCHAR(160)"});
    // Supplier 17, with that name, a 130-character address and a June commitment of entity 1.
    s_suite->exec(
        {QStringLiteral("INSERT INTO DESFOR (CODIF, INSMF, NOME, ENDER, CEPCI, UF, CODTIP) VALUES"
                        " (17, '11.444.777/0001-61', '%1', '%2', 'Teresina', 'PI', '02')")
             .arg(name, QString(130, QLatin1Char('R'))),
         "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CATEGORIA, GRUPO, ELEMENTO, CODIF)"
         " VALUES (7, 1, '7', '2014-06-10', 90, '3', '3', '30', 17)"});
    // Its result is not checked; only its recording matters here.
    deliver("01", "2014", true); // the year's suppliers so far: June sends only the new one
    const Delivery june = deliver("06", "2014", false);
    // The added rows are removed before the checks so later tests in the suite do not see them;
    // the widened columns stay.
    s_suite->exec({"DELETE FROM DESPES WHERE PKEMP = 7", "DELETE FROM DESFOR WHERE CODIF = 17"});
    ASSERT_EQ(name.size(), 85);
    const QStringList sent = records(june.xml, QStringLiteral("Fornecedor"))
                                 .filter(QStringLiteral("cpfCnpjCredor=11444777000161|"));
    ASSERT_EQ(sent.size(), 1) << june.xml.toStdString();
    // The name goes out as its first 80 characters.
    EXPECT_TRUE(sent.first().contains(QStringLiteral("|nomeDenoOuRazaJuridica=") + name.left(80) +
                                      QStringLiteral("|")));
    // The log line names each field that was cut, with its length and the court's maximum: name 85
    // of 80, address 130 of 120.
    EXPECT_TRUE(june.errors.contains(
        QStringLiteral("10/17/VALOR MAIOR QUE O CAMPO DO TCE, ENVIADO CORTADO: NOME (85 "
                       "CARACTERES, MÁXIMO 80); ENDEREÇO (130 CARACTERES, MÁXIMO 120)")))
        << june.errors.join('\n').toStdString();
}
