/*
 * Checks the first annexes (bank reconciliation, warehouse, agreements and goals), the PDF copy
 * and portal publishing against one Firebird database loaded from kFixture. Annex reports are
 * checked against figures read straight from tables or stored procedures. Each test gets a fresh
 * fixture object whose selection starts at March 2016. It builds an annex by its catalogue number
 * and reads texts out of the TableReport's sections, header, totals and signatures. The database
 * is shared by every test in the suite, so publishing rows and CADCLI's portal flag outlive a
 * single test, and a test that changes such data sets it back. The last three tests call
 * PortalPublisher directly on TAB_TRANSP_WEB, and one uses a second connection to hold a row lock.
 */
#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexError.h"
#include "annexes/AnnexPrinter.h"
#include "annexes/AnnexReportBuilder.h"
#include "annexes/BankReconciliationAnnex.h"
#include "annexes/PortalPublisher.h"
#include "data/LockTimeoutTransaction.h"
#include "data/SqlGateway.h"
#include "data/WriteWatch.h"
#include "report/NumberFormat.h"
#include "shell/ScriptedPrompter.h"
#include "support/SuiteDatabaseTest.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>

using namespace zolt;
using namespace zolt::annexes;
using report::TableLine;
using report::TableSection;

namespace {

// A small town in the leap year 2016: two bank accounts with reconciling items in March, the
// warehouse with two materials of one description, agreements signed and cancelled around June.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, EST, CLNT1, EMPRESA, ENDERE, CGC, TRANSP_WEB, PREN, PRE, CONN, CON)
  VALUES ('2016', 'PI', 'PREFEITURA MUNICIPAL DE TESTE', 1, 'RUA A, 1', '12345678000199', 'S',
          'JOÃO PREFEITO', 'PREFEITO MUNICIPAL', 'MARIA CONTADORA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, CARGO_CONTADOR)
  VALUES (1, 'PREFEITURA MUNICIPAL', 'JOÃO PREFEITO', 'PREFEITO', 'MARIA CONTADORA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL');
INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO DO BRASIL');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('1111-1', '001', '111110200', 1, '100', '001');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('3333-3', '001', '111110200', 1, '100', '002');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO)
  VALUES ('2222-2', '001', '111110200', 2, '200', '001');
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-05', 'D1', '1111-1', 'RECEITA', 0, 1000.10, '2016-03-06');
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-30', 'D2', '1111-1', 'DEPOSITO', 0, 250.25, '2016-04-02');
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-31', 'D3', '1111-1', 'DEPOSITO', 0, 100.00, NULL);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-29', '000123', '1111-1', 'CHEQUE', 80.50, 0, NULL);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-04-10', '000124', '1111-1', 'CHEQUE DE ABRIL', 999.00, 0, NULL);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-02', 'D9', '3333-3', 'RECEITA', 0, 500.00, '2016-03-02');
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-15', '000900', '2222-2', 'CHEQUE', 40.00, 0, NULL);
INSERT INTO EXTRATO (ID, CONTA, DTLAN, DOC, NOME, DEBIT, CREDI)
  VALUES (0, '1111-1', '2016-03-31', 'TAR', 'TARIFA', 12.30, 0);
INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000001', 'SECRETARIA', 1);
INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (1, 'ADMINISTRAÇÃO', '000000001');
INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (2, 'EDUCAÇÃO', '000000001');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M1', 'DETERGENTE', 'UN');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M2', 'DETERGENTE', 'CX');
INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (1, '2016-02-10', 'S', 'N');
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (1, 'M1', 10, 0, 20, 1);
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (1, 'M2', 5, 0, 50, 1);
INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (2, '2016-03-03', 'S', 'N');
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (2, 'M1', 4, 0, 10, 1);
INSERT INTO REQUI (REQUI, DTPAG, ENTR, SAID) VALUES (3, '2016-03-20', 'N', 'S');
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (3, 'M2', 0, 2, 0, 2);
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (3, 'M1', 0, 3, 0, 2);
INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'MINISTÉRIO DA SAÚDE');
INSERT INTO CADCONV (CONVENIO, DATA, CODIF_CONC, ESPECIF, VALOR, VALORCONTRAPARTIDA, EMPRESA)
  VALUES ('C1', '2016-01-10', 1, 'POSTO DE SAÚDE', 1000, 100, 1);
INSERT INTO CADCONV (CONVENIO, DATA, CODIF_CONC, VALOR, DATA_ANU, EMPRESA)
  VALUES ('C2', '2016-02-01', 1, 2000, '2016-06-30', 1);
INSERT INTO CADCONV (CONVENIO, DATA, CODIF_CONC, VALOR, DATA_ANU, EMPRESA)
  VALUES ('C3', '2016-02-01', 1, 300, '2016-07-01', 1);
INSERT INTO CADCONV (CONVENIO, DATA, CODIF_CONC, VALOR, EMPRESA)
  VALUES ('C4', '2016-08-01', 1, 4000, 1);
INSERT INTO CADCONV (CONVENIO, DATA, CODIF_CONC, VALOR, EMPRESA)
  VALUES ('C5', '2016-01-20', 1, 50, 2);
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, CONVENIO) VALUES (1, '2016-03-01', 200, 'C1');
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, CONVENIO) VALUES (1, '2016-06-30', 50, 'C1');
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, CONVENIO) VALUES (1, '2016-07-05', 999, 'C1');
)";

// Goes through Decimal and the report's money format, so a query result and an integer literal
// both become the exact text an annex prints and can be compared as strings.
QString money(const QVariant &value)
{
    return report::NumberFormat::money().format(report::Decimal::fromVariant(value));
}

// Every text of a section's lines, depth first.
QStringList textsOf(const QList<TableLine> &lines)
{
    // Blank cells are skipped, so the list holds only printed texts and its size counts filled
    // cells; the footer check of the debit-only groups below depends on that.
    QStringList texts;
    for (const TableLine &line : lines)
        for (const report::TableCell &cell : line.cells)
            if (!cell.text.isEmpty())
                texts << cell.text;
    return texts;
}

class AnnexesDatabaseTest : public test::SuiteDatabaseTest
{
protected:
    // Runs once for the whole suite: the fixture rows go into one database that every test shares,
    // so a write made by one test is seen by the tests run after it.
    static void SetUpTestSuite() { createSuite(kFixture, QStringLiteral("anexos")); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        // Every test starts from March 2016 with the other selection fields at their defaults;
        // gtest makes a new fixture object per test, so changes a test makes to m_selection end
        // with that test.
        m_selection.period = AnnexPeriod(2016, 3);
    }

    report::TableReport build(int number) const
    {
        // The catalogue hands back an owning pointer; its temporary lives to the end of this full
        // expression, so the annex stays alive for the whole build call.
        return AnnexReportBuilder::build(db(), *AnnexCatalog::create(number), m_selection);
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {}) const
    {
        // Reads one value for the expectations without going through annex code, optionally with
        // bound parameters such as the month's end.
        return data::SqlGateway::scalar(db(), QStringLiteral("conferir"), sql, values);
    }

    AnnexSelection m_selection;
};

} // namespace

TEST_F(AnnexesDatabaseTest, BankReconciliationGroupsMatchTheProcedureAtTheMonthsEnd)
{
    const report::TableReport report = build(1);
    // One page-starting section per account, in account order.
    ASSERT_EQ(report.body.children.size(), 3);
    // Accounts sort as 1111-1, 2222-2, 3333-3, so index 0 is the account with reconciling items
    // and index 2 the one whose only deposit cleared the same day.
    const TableSection &account = report.body.children[0];
    EXPECT_TRUE(account.newPage);
    const QDate end(2016, 3, 31);
    // The lowest group's balance is the opening figure printed in the account header and the
    // highest group's the closing figure in its footer; both come from the CONCILIACAO procedure
    // at the month's end instead of being recomputed here.
    const QString first = scalar("SELECT FIRST 1 SALDO FROM CONCILIACAO(?) WHERE CONTA = "
                                 "'1111-1' ORDER BY GRUPO",
                                 {end})
                              .toString();
    const QString last = scalar("SELECT FIRST 1 SALDO FROM CONCILIACAO(?) WHERE CONTA = "
                                "'1111-1' ORDER BY GRUPO DESC",
                                {end})
                             .toString();
    EXPECT_TRUE(textsOf(account.header).contains(money(first)));
    EXPECT_TRUE(textsOf(account.footer).contains(money(last)));
    // Joining with single spaces lets the expected text match whether it sits in one cell or is
    // split over neighbouring cells.
    EXPECT_TRUE(textsOf(account.header).join(' ').contains(u"1111-1 / BANCO DO BRASIL"));

    // Groups 2, 3 and 4 with their totals; the balance groups 1 and 6 print nothing.
    QSqlQuery sums = data::SqlGateway::run(
        db(), QStringLiteral("conferir"),
        QStringLiteral("SELECT GRUPO, SUM(DEBIT), SUM(CREDIT) FROM CONCILIACAO(?) WHERE CONTA = "
                       "'1111-1' AND GRUPO BETWEEN 2 AND 5 GROUP BY GRUPO ORDER BY GRUPO"),
        {end});
    // The procedure's groups are walked in order alongside the account's child sections, so the
    // n-th group row must match the n-th child section.
    int index = 0;
    while (sums.next()) {
        // Checked before indexing, so a group the procedure has but the report lacks fails here
        // instead of reading past the list.
        ASSERT_LT(index, account.children.size());
        const TableSection &group = account.children[index++];
        const int number = sums.value(0).toInt();
        const QStringList footer = textsOf(group.footer);
        EXPECT_TRUE(group.keepTogether);
        // The group number and the footer texts are streamed so a failure shows which group
        // differed.
        EXPECT_TRUE(footer.contains(money(sums.value(1))))
            << number << footer.join('|').toStdString();
        // Amounts the bank debited show no credit column and no credit total.
        if (number == 3 || number == 4)
            EXPECT_EQ(footer.size(), 2) << number;
        else
            EXPECT_TRUE(footer.contains(money(sums.value(2)))) << number;
        for (const TableLine &detail : group.details)
            EXPECT_TRUE(textsOf({detail}).contains(BankReconciliationAnnex::groupText(number)));
    }
    EXPECT_EQ(index, 3); // groups 2, 3 and 4: April's cheque is not there
    // Equal to the number of group rows, so the report has no group the procedure lacks.
    EXPECT_EQ(account.children.size(), 3);
    // An account with balances only: header and footer, no groups.
    EXPECT_TRUE(report.body.children[2].children.isEmpty());
    // The consolidated report still closes with two signatures, the first carrying the authority's
    // name from the fixture.
    ASSERT_EQ(report.signatures.size(), 2);
    EXPECT_EQ(report.signatures[0].name, u"JOÃO PREFEITO");
    // With the entity left at its default the header names the consolidated entity, and the month
    // is written out in words.
    EXPECT_TRUE(report.header.linesAfterTitle.contains(u"Entidade: Consolidado"));
    EXPECT_TRUE(report.header.linesAfterTitle.contains(u"Referência : Março de 2016"));
}

TEST_F(AnnexesDatabaseTest, BankReconciliationFiltersByLinkEntityAndAccount)
{
    // Link group 100 keeps the two accounts of entity 1 and drops 2222-2 of group 200; code 00
    // narrows nothing further, since both accounts, with codes 001 and 002, remain.
    m_selection.linkGroup = QStringLiteral("100");
    m_selection.linkCode = QStringLiteral("00");
    EXPECT_EQ(build(1).body.children.size(), 2);
    // Adding entity 01 and one account leaves a single section, and the header echoes the link
    // filter and the entity's name.
    m_selection.CodEmp = QStringLiteral("01");
    m_selection.account = QStringLiteral("3333-3");
    const report::TableReport one = build(1);
    ASSERT_EQ(one.body.children.size(), 1);
    EXPECT_TRUE(textsOf(one.body.children[0].header).join(' ').contains(u"3333-3"));
    EXPECT_TRUE(one.header.linesAfterTitle.contains(u"VINGRUPO = 100 VINCODIGO = 00"));
    EXPECT_TRUE(one.header.linesAfterTitle.contains(u"Entidade: PREFEITURA MUNICIPAL"));
}

TEST_F(AnnexesDatabaseTest, WarehouseKeepsEachMaterialsRowsTogether)
{
    // The fixture's two materials share one description, so only their codes keep their rows
    // apart.
    const report::TableReport report = build(2);
    ASSERT_EQ(report.body.details.size(), 3);
    const auto cells = [&](int row) {
        QStringList texts;
        for (const report::TableCell &cell : report.body.details[row].cells)
            texts << cell.text;
        return texts;
    };
    // M1 (UN) twice, its balance running from 10 to 14 to 11; then M2 (CX) from 5 to 3.
    EXPECT_EQ(cells(0).mid(1, 6), (QStringList{"UN", "10", "4", "0", "14", "2,50"}));
    // Requisition 3 takes 3 units of M1 out and brings none in, so 14 + 0 − 3 = 11; the first row
    // had 10 from February plus requisition 2's 4 units, 10 + 4 − 0 = 14.
    EXPECT_EQ(cells(1).mid(1, 7), (QStringList{"UN", "14", "0", "3", "11", "", ""}));
    // M2 had 5 from February and 2 leave in March: 5 − 2 = 3.
    EXPECT_EQ(cells(2).mid(1, 6), (QStringList{"CX", "5", "0", "2", "3", ""}));
    EXPECT_TRUE(report.body.details[1].shaded);
    // This annex signs with one warehouse signatory instead of the authority and accountant.
    EXPECT_EQ(report.signatureTitle, u"Responsável p/ Almoxarifado");
    ASSERT_EQ(report.signatures.size(), 1);
}

TEST_F(AnnexesDatabaseTest, AgreementsInForceAtTheMonthsEndWithReceiptsUpToIt)
{
    m_selection.period = AnnexPeriod(2016, 6);
    // At June's end C3 is still in force, its cancellation coming a day later, and C5 of entity 2
    // counts in the consolidated list; the rows follow signing order, C1, C5, C3.
    const report::TableReport report = build(15);
    QStringList agreements;
    for (const TableLine &line : report.body.details)
        agreements << line.cells.first().text;
    // C2 was cancelled on the 30th and C4 signed in August.
    EXPECT_EQ(agreements, (QStringList{"C1", "C5", "C3"}));
    // C1's receipts up to the month's end are 200 + 50 = 250; the receipt after it is left out.
    EXPECT_EQ(report.body.details[0].cells[5].text, money(250));
    EXPECT_EQ(report.body.details[1].cells[5].text, QString()); // no receipts: blank
    // Signed by the month's end and not cancelled on or before it: 1000 + 50 + 300 = 1350 over
    // every entity, since the query has no entity filter.
    const QString total = money(scalar(
        "SELECT SUM(VALOR) FROM CADCONV WHERE DATA <= ? AND (DATA_ANU IS NULL OR DATA_ANU > ?)",
        {QDate(2016, 6, 30), QDate(2016, 6, 30)}));
    ASSERT_EQ(report.totals.size(), 1);
    EXPECT_EQ(report.totals[0].cells[1].text, total);
    EXPECT_EQ(report.totals[0].cells[3].text, money(250));
    m_selection.CodEmp = QStringLiteral("01");
    // Entity 01 keeps C1 and C3 only.
    EXPECT_EQ(build(15).body.details.size(), 2);
}

TEST_F(AnnexesDatabaseTest, EntityProblemsAreNamed)
{
    // Entity 02 exists but has no signatory names, which must raise AnnexError naming its code and
    // entity.
    m_selection.CodEmp = QStringLiteral("02");
    try {
        build(15);
        // Without this line a build that returns normally would pass, since only the catch block
        // checks anything.
        ADD_FAILURE() << "an entity without signatories printed";
    } catch (const AnnexError &error) {
        EXPECT_TRUE(error.message().contains(u"02 - CÂMARA MUNICIPAL não tem assinantes"));
    }
    // A code with no entity row also raises AnnexError.
    m_selection.CodEmp = QStringLiteral("77");
    EXPECT_THROW(build(15), AnnexError);
}

TEST_F(AnnexesDatabaseTest, GoalsUseTheWorkingYearAndKeepNoCopy)
{
    // Annex 16 heads its listing with the working year, keeps no PDF copy and prints no
    // signatures.
    const report::TableReport report = build(16);
    EXPECT_EQ(report.header.linesAfterTitle,
              QStringList{"DIRETRIZES ORÇAMENTÁRIAS PARA O EXERCÍCIO FINANCEIRO DE 2016"});
    EXPECT_FALSE(AnnexCatalog::create(16)->keepsCopy());
    EXPECT_TRUE(report.signatures.isEmpty());
}

TEST_F(AnnexesDatabaseTest, PdfCopyReadsBackWithHeaderGroupsAndSignatures)
{
    // The PDF is read back with the external pdftotext tool; when it is not on the path the test
    // is skipped instead of failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TempDir ap;
    const std::unique_ptr<Annex> annex = AnnexCatalog::create(1);
    // Printing and storing are separate steps: print renders the report, writeCopy stores it under
    // the given root and returns where.
    const AnnexPrinter::Printed printed = AnnexPrinter::print(db(), *annex, m_selection);
    const QString path = AnnexPrinter::writeCopy(*annex, m_selection, printed, ap.path());
    // The copy's name is built from the year, the two-digit annex number and the two-digit month
    // under PORTAL in the root.
    EXPECT_EQ(path, ap.filePath(QStringLiteral("PORTAL/2016/TCEPI_ANX01_03.PDF")));
    QProcess process;
    // -layout keeps the columns in reading order and '-' sends the text to standard output, which
    // is read below.
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waits up to 30 seconds, so a hung conversion fails the test instead of blocking it.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Page 1 of 3 and 3 of 3 match the three account sections, each starting a new page.
    for (const char *expected :
         {"PREFEITURA MUNICIPAL DE TESTE", "CONCILIAÇÃO BANCÁRIA", "Anexos - Resolução nº 9/2014",
          "Referência : Março de 2016", "ANEXO I", "Página 1 de 3", "Página 3 de 3",
          "SALDO INICIAL", "Cheques Emitidos e ainda não debitados pelo Banco", "TOTAL",
          "JOÃO PREFEITO", "MARIA CONTADORA", "CONTADORA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(AnnexesDatabaseTest, PublishingTwiceLeavesOneRowWithTheSecondPdf)
{
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo.pdf"));
    PublishRequest request{QStringLiteral("2016"),
                           1,
                           QStringLiteral("RELPRESTACAO"),
                           QStringLiteral("ANX15"),
                           QStringLiteral("TCE-PI - Anexo 15"),
                           QStringLiteral("03 - Março"),
                           path};
    // Each pass rewrites the file before publishing, so the stored PDF shows which pass wrote
    // last.
    for (const char *content : {"%PDF primeiro", "%PDF segundo"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        PortalPublisher::PUBLICA_RELATORIO(db(), request);
    }
    // Publishing the same code and period twice replaces the row instead of adding a second one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX15'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT PDF FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX15'").toByteArray(),
              QByteArray("%PDF segundo"));

    // A row stored without a period is taken only when the period has none of its own.
    data::SqlGateway::run(db(), QStringLiteral("preparar"),
                          QStringLiteral("INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO, "
                                         "ENTIDADE, GRUPO, SUBGRUPO, CODIGOREL) VALUES (0, "
                                         "'2016', 1, 'PRESTACAO', 'RELPRESTACAO', 'ANX15')"));
    // March already has its own row, so publishing March again must leave the period-less row
    // alone.
    PortalPublisher::PUBLICA_RELATORIO(db(), request);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX15' AND "
                     "PERIODO IS NULL")
                  .toInt(),
              1);
    // April has no row of its own, so this publish takes over the period-less row: the count stays
    // at 2 instead of growing to 3.
    request.period = QStringLiteral("04 - Abril");
    PortalPublisher::PUBLICA_RELATORIO(db(), request);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX15'").toInt(), 2);

    // A missing file is reported and stores nothing.
    request.pdfPath = dir.filePath(QStringLiteral("sumiu.pdf"));
    // A fresh code makes the check below see only what this failing call might have stored.
    request.code = QStringLiteral("ANX14");
    EXPECT_THROW(PortalPublisher::PUBLICA_RELATORIO(db(), request), AnnexError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX14'").toInt(), 0);
}

TEST_F(AnnexesDatabaseTest, ClientFlagAndUserRightEachPreventTheQuestion)
{
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    const PublishRequest request{QStringLiteral("2016"),
                                 1,
                                 QStringLiteral("RELPRESTACAO"),
                                 QStringLiteral("ANX3"),
                                 QStringLiteral("TCE-PI - Anexo 03"),
                                 QStringLiteral("03 - Março"),
                                 path};
    // An Always right leaves only the client flag and the answer to decide.
    const PublishRight always(PublishRight::Rule::Always);
    // Each offer gets its own prompter with one queued answer and returns the outcome with the
    // questions shown, so a case that never asks shows up as an empty list.
    const auto offer = [&](const PublishRight &right, int answer) {
        shell::ScriptedPrompter prompter;
        prompter.queueAnswer(answer);
        const auto outcome =
            PortalPublisher::SALVA_WEB(db(), prompter, right, QStringLiteral("ana"), {}, request);
        return std::make_pair(outcome, prompter.shown());
    };
    // Answer 0 declines; exactly one question was shown, carrying the publisher's title.
    auto [declined, asked] = offer(always, 0);
    EXPECT_EQ(declined, PortalPublisher::Outcome::Declined);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, PortalPublisher::questionTitle());
    // Answer 1 publishes.
    EXPECT_EQ(offer(always, 1).first, PortalPublisher::Outcome::Published);

    // A Never right stops before any question, even with a Yes queued.
    auto [never, none] = offer(PublishRight(PublishRight::Rule::Never), 1);
    EXPECT_EQ(never, PortalPublisher::Outcome::NotAllowed);
    EXPECT_TRUE(none.isEmpty());
    // With the client's portal flag off, even an Always right is refused without asking.
    data::SqlGateway::run(db(), QStringLiteral("preparar"),
                          QStringLiteral("UPDATE CADCLI SET TRANSP_WEB = 'N'"));
    auto [noPortal, unasked] = offer(always, 1);
    // The flag is set back straight after the call and before any expectation, so the shared
    // database keeps the portal on for the tests that follow.
    data::SqlGateway::run(db(), QStringLiteral("preparar"),
                          QStringLiteral("UPDATE CADCLI SET TRANSP_WEB = 'S'"));
    EXPECT_EQ(noPortal, PortalPublisher::Outcome::NotAllowed);
    EXPECT_TRUE(unasked.isEmpty());
}

TEST_F(AnnexesDatabaseTest, AHeldRowStopsPublishingWithTheTableNamed)
{
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF novo");
    file.close();
    const PublishRequest request{QStringLiteral("2016"),
                                 1,
                                 QStringLiteral("RELPRESTACAO"),
                                 QStringLiteral("ANX4"),
                                 QStringLiteral("TCE-PI - Anexo 04"),
                                 QStringLiteral("03 - Março"),
                                 path};
    // The first publish creates the ANX4 row the other connection will hold.
    PortalPublisher::PUBLICA_RELATORIO(db(), request);
    // A second connection to the same database opens its own transaction and updates the row
    // without committing, so its lock stays in place.
    data::FirebirdConnection other(s_suite->location(), test::FirebirdTestTarget::credentials());
    other.open();
    ASSERT_TRUE(other.database().transaction());
    data::SqlGateway::run(other.database(), QStringLiteral("segurar"),
                          QStringLiteral("UPDATE TAB_TRANSP_WEB SET PDF = 'outro usuario' "
                                         "WHERE CODIGOREL = 'ANX4'"));
    // The write watch's limit is a static setting cut to one second so the blocked publish gives
    // up quickly; it is set back to 5 after the attempt.
    data::WriteWatch::setLimitSeconds(1);
    try {
        PortalPublisher::PUBLICA_RELATORIO(db(), request);
        ADD_FAILURE() << "the held row was written";
    } catch (const data::RowLockedError &error) {
        EXPECT_EQ(error.table(), u"TAB_TRANSP_WEB");
        EXPECT_TRUE(error.message().contains(u"TAB_TRANSP_WEB"));
    }
    data::WriteWatch::setLimitSeconds(5);
    // Rolling back releases the lock and discards the other connection's change, so the row keeps
    // the first publish's PDF and no second row was added.
    other.database().rollback();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX4'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT PDF FROM TAB_TRANSP_WEB WHERE CODIGOREL = 'ANX4'").toByteArray(),
              QByteArray("%PDF novo"));
}
