/*
 * Runs the correction and reference windows against a Firebird suite database whose rows are reset
 * before every test from kFixture. Helpers click buttons by caption, find a grid's model by its
 * first column title and read one value with SQL. Tests then drive a window as a user would and
 * check the tables afterwards. Messages go to a scripted prompter, whose default answer settles
 * any question a correction asks.
 */
#include "app/TFConfereSaldo.h"
#include "app/TfrmAcertaCODLO_RP.h"
#include "app/TfrmAcertaContaBancariaTipo.h"
#include "app/TfrmAcertaFornecedorPI.h"
#include "app/TfrmAcerto.h"
#include "app/TfrmContaCorrentePI.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "shell/ScriptedPrompter.h"
#include "support/SuiteDatabaseTest.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;

namespace {

// Run in order by SetUp: the deletes empty every table involved, so each test starts from the same
// rows whatever earlier tests changed. The inserts give one bank account classed '2' whose
// CONDIA_TCE entry has a NULL CONTA_TIPO, one rest-payable commitment with CODLO_ANT '0201' whose
// CONDIA_TCE entry says '0999', and one supplier.
const QStringList kFixture = {
    "DELETE FROM CONDIA_TCE",
    "DELETE FROM DESPES",
    "DELETE FROM DESDIS",
    "DELETE FROM DESCON",
    "DELETE FROM SAGRES_FORNECEDOR",
    "DELETE FROM TABEMPRESA",
    "DELETE FROM CADCLI",
    "INSERT INTO CADCLI (MEXER, EST) VALUES ('2016', 'PI')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', 101)",
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, EMPRESA, CLASSPI, DT_INSERIR) VALUES "
    "('12345-6', '001', '0772-3', 1, '2', '2016-01-01')",
    "INSERT INTO CONDIA_TCE (SEQUENCIA, DATAE, IE, UG, BALCO, BANCO, AGENCIA, CONTA_XML, "
    "DVCONTA_XML, CONTA_TIPO, DEBIT, CREDI) VALUES (1, '2016-01-01', 1, 1, '111110200', '001', "
    "'000772', '00000012345', '6', NULL, 150.25, 0)",
    "INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, '321100000')",
    "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, ANO_RESTO, CODLO_ANT) VALUES (1, 1, '000100', "
    "2015, '0201')",
    "INSERT INTO CONDIA_TCE (SEQUENCIA, DATAE, IE, UG, BALCO, NDOC, ANO_DOC, CODLO, DEBIT, "
    "CREDI) VALUES (2, '2016-01-01', 1, 1, '631100000', '000100', 2015, '0999', 0, 10)",
    "INSERT INTO SAGRES_FORNECEDOR (CPFCNPJ, REF, NOME) VALUES ('11111111111', '03.2016', 'ANA')",
};

class CorrectionWindowsTest : public test::SuiteDatabaseTest
{
protected:
    // No seed script; SetUp supplies the rows.
    static void SetUpTestSuite() { createSuite(); }
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        // ASSERT stops SetUp at the first failing statement and prints it.
        for (const QString &statement : kFixture) {
            QSqlQuery query(db());
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
    }
    // Clicks only the first matching button; an unknown caption adds a non-fatal failure and does
    // nothing.
    static void click(QWidget *window, const QString &caption)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    // The model of the window's grid with the given first column title.
    static QAbstractItemModel *gridModel(QWidget *window, const QString &firstTitle = QString())
    {
        for (QTableView *grid : window->findChildren<QTableView *>()) {
            if (firstTitle.isEmpty() ||
                grid->model()->headerData(0, Qt::Horizontal).toString() == firstTitle)
                return grid->model();
        }
        ADD_FAILURE() << "no grid " << firstTitle.toStdString();
        return nullptr;
    }
    // Yields "missing" when the query returns no row, so an absent row gives its own mismatch in
    // comparisons.
    QString scalar(const QString &sql) const
    {
        QSqlQuery query(db());
        query.exec(sql);
        return query.next() ? query.value(0).toString() : QStringLiteral("missing");
    }

    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(CorrectionWindowsTest, OpeningCorrectionWindowsListAndCorrect)
{
    app::TfrmAcertaContaBancariaTipo banks(db(), m_prompter);
    // Analysis lists the one entry whose account type is NULL.
    click(&banks, QStringLiteral("Analisar Contas *"));
    ASSERT_NE(gridModel(&banks), nullptr);
    EXPECT_EQ(gridModel(&banks)->rowCount(), 1);
    // Correction writes CONTA_TIPO "2", the CLASSPI of the matching DESCON account, and the grid
    // empties.
    click(&banks, QStringLiteral("&Executar Correção"));
    EXPECT_EQ(gridModel(&banks)->rowCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTA_TIPO FROM CONDIA_TCE WHERE SEQUENCIA = 1")),
              QStringLiteral("2"));

    app::TfrmAcertaCODLO_RP units(db(), m_prompter);
    m_prompter.clear();
    click(&units, QStringLiteral("Analisar Restos *"));
    EXPECT_EQ(m_prompter.texts(),
              QStringList{QStringLiteral(
                  "Foram Encontrados Empenhos de RP com diferença de Unidade Orçamentária!")});
    EXPECT_EQ(gridModel(&units, QStringLiteral("EMPENHO"))->rowCount(), 1);
    // Answers the question the correction asks with 1.
    m_prompter.setDefaultAnswer(1);
    click(&units, QStringLiteral("&Executar Correção"));
    EXPECT_EQ(gridModel(&units, QStringLiteral("EMPENHO"))->rowCount(), 0);
    // CODLO takes the commitment's earlier unit, 0201.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODLO FROM CONDIA_TCE WHERE SEQUENCIA = 2")),
              QStringLiteral("0201"));
}

TEST_F(CorrectionWindowsTest, BalanceWindowShowsTheMonthsAndTheTotal)
{
    app::TFConfereSaldo window(db(), m_prompter);
    const QList<QLineEdit *> boxes = window.findChildren<QLineEdit *>();
    // Boxes in creation order: account, entity and the unit number held in CODAUDESP.
    ASSERT_EQ(boxes.size(), 3);
    boxes[0]->setText(QStringLiteral("111110200"));
    boxes[1]->setText(QStringLiteral("1"));
    boxes[2]->setText(QStringLiteral("101"));
    click(&window, QStringLiteral("&Visualizar Resultado"));
    QAbstractItemModel *model = gridModel(&window);
    ASSERT_EQ(model->rowCount(), 2);
    // Amounts use a decimal comma; the 150.25 debit shows as a -150,25 balance in row 1.
    EXPECT_EQ(model->index(0, 3).data().toString(), QStringLiteral("0,00"));
    EXPECT_EQ(model->index(1, 4).data().toString(), QStringLiteral("-150,25"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Débito"));
    // The printout says which account of which entity it shows.
    const report::ReportDocument printout = window.printout();
    ASSERT_EQ(printout.header.lines.size(), 2);
    // The account 111110200 is printed in dotted form.
    EXPECT_TRUE(printout.header.lines[0].startsWith(QStringLiteral("CONTA: 1.1.1.1.1.02.00")))
        << printout.header.lines[0].toStdString();
    EXPECT_EQ(printout.header.lines[1],
              QStringLiteral("ENTIDADE: 1 - PREFEITURA   UNIDADE GESTORA: 101   (DADOS "
                             "CONSOLIDADOS)"));
}

TEST_F(CorrectionWindowsTest, SendReferenceWindowsEditAndSave)
{
    app::TfrmContaCorrentePI accounts(db(), m_prompter);
    // The reference starts empty, whatever the machine's date: "Alterar Todas" then changes
    // nothing; the box offers the exercise's days only.
    EXPECT_FALSE(accounts.chosenDate().isValid());
    EXPECT_EQ(accounts.dateBox()->text().trimmed(), QString());
    click(&accounts, QStringLiteral("Alterar Todas"));
    EXPECT_EQ(m_prompter.texts(), QStringList{QStringLiteral("Data Inválida!")});
    // With no valid date, Alterar Todas leaves no pending edits.
    EXPECT_FALSE(accounts.logic().dataSet().hasPendingChanges());
    accounts.dateBox()->setDate(QDate(2026, 3, 1));
    // A date past the exercise is held to 31 December 2016.
    EXPECT_EQ(accounts.chosenDate(), QDate(2016, 12, 31));
    m_prompter.clear();
    QAbstractItemModel *model = gridModel(&accounts);
    // Warning mode only logs breaches, so the test carries on.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 1);
    // The edit goes through the model and reaches DESCON only on Save.
    ASSERT_TRUE(model->setData(model->index(0, 0), QDate(2016, 4, 1), Qt::EditRole));
    click(&accounts, QStringLiteral("&Salvar"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DT_INSERIR FROM DESCON")),
              QDate(2016, 4, 1).toString(Qt::ISODate));

    app::TfrmAcertaFornecedorPI suppliers(db(), m_prompter);
    model = gridModel(&suppliers);
    ASSERT_EQ(model->rowCount(), 1);
    // The reference is written as month and year, like the fixture's '03.2016'.
    ASSERT_TRUE(model->setData(model->index(0, 0), QStringLiteral("05.2016"), Qt::EditRole));
    click(&suppliers, QStringLiteral("&Salvar"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REF FROM SAGRES_FORNECEDOR")),
              QStringLiteral("05.2016"));

    app::TfrmAcerto tool(db(), m_prompter);
    EXPECT_EQ(tool.findChildren<QPushButton *>().size(), 5); // four "Executar" and "&Voltar"
}
