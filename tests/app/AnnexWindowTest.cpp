/*
 * Drives the annex windows through a scripted prompter against a suite database seeded once with
 * one client row and two entities. The first test follows the main window: its entity and month
 * combos, its list of 18 annexes, and how produce reacts to a missing month, to an annex printed
 * elsewhere and to an entity without signatories. The second test builds the cash book and
 * payments dialogs from a hand-made selection. It checks that their checkboxes feed chosen() and
 * that no default button prints.
 */
#include "app/TFAnexoIX.h"
#include "app/TFAnexoVII.h"
#include "app/TfrmAnexosTCE.h"
#include "shell/ScriptedPrompter.h"
#include "support/SuiteDatabaseTest.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

// Only entity 1 gets a CADCLI row with signatory names and roles; entity 2 appears in TABEMPRESA
// alone, which is what the third produce call in the first test relies on.
const char *const kEntities = R"(
INSERT INTO CADCLI (MEXER, CLNT1, EMPRESA, TRANSP_WEB, PREN, PRE, CONN, CON)
  VALUES ('2016', 'PREFEITURA', 1, 'N', 'JOÃO', 'PREFEITO', 'MARIA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL');
)";

class AnnexWindowTest : public test::SuiteDatabaseTest
{
protected:
    // The database is built once for the whole suite from kEntities, so tests here must not depend
    // on each other's writes to these rows.
    static void SetUpTestSuite() { createSuite(kEntities, QStringLiteral("anexos")); }
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
    }

    // The lambdas capture this, so the database handle and the temporary folder path are fetched
    // when the window asks for them, not when the context is built; the user name is fixed and the
    // last field is left empty.
    app::AnnexPrintContext context()
    {
        return {[this] { return db(); }, [this] { return m_ap.path(); }, annexes::PublishRight(),
                QStringLiteral("usuario"), QString()};
    }

    // Temporary folder handed out as the output path; the last check looks inside it for a PORTAL
    // folder to prove nothing was written.
    test::TempDir m_ap;
    // Records every message the windows show; tests clear it between steps so each expectation
    // sees only the messages of one action.
    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(AnnexWindowTest, ListsTheAnnexesAndAsksForTheMonthBeforeAnything)
{
    app::TfrmAnexosTCE window(context(), 2016, m_prompter);
    // Index 0 is the consolidated pseudo-entity "00", and real entities follow with two-digit
    // codes, so index 2 is entity 2.
    EXPECT_EQ(window.entities()->itemText(0), u"00 - CONSOLIDADO");
    EXPECT_EQ(window.entities()->itemText(2), u"02 - CÂMARA MUNICIPAL");
    // -1 means no month is chosen, the condition that makes the first produce call stop with a
    // prompt.
    EXPECT_EQ(window.CBMES()->currentIndex(), -1);
    ASSERT_EQ(window.list()->topLevelItemCount(), 18);
    EXPECT_EQ(window.list()->topLevelItem(14)->text(1), u"Relação de Convênios Firmados");

    window.produce(2);
    EXPECT_EQ(m_prompter.texts(), QStringList{"Escolha o Mês de Referência !"});
    m_prompter.clear();

    window.CBMES()->setCurrentIndex(2);
    window.entities()->setCurrentIndex(2);
    // Combo index 2 becomes the two-digit code "02" in the logic's selection.
    EXPECT_EQ(window.logic().selection().CodEmp, u"02");
    window.produce(15); // printed by another module: where, and the link boxes hide
    ASSERT_EQ(m_prompter.shown().size(), 1);
    EXPECT_EQ(m_prompter.shown()[0].title, u"Relatórios");
    EXPECT_TRUE(window.VGRUPOBox()->isHidden());
    m_prompter.clear();

    // The chamber has no signatories: the annex says what to fill in and writes nothing.
    window.produce(3);
    ASSERT_EQ(m_prompter.shown().size(), 1);
    EXPECT_TRUE(m_prompter.shown()[0].text.contains(u"não tem assinantes"));
    // The link group box hidden by annex 15 comes back for annex 3.
    EXPECT_FALSE(window.VGRUPOBox()->isHidden());
    EXPECT_FALSE(QDir(m_ap.path()).exists(QStringLiteral("PORTAL")));
}

TEST_F(AnnexWindowTest, CashBookAndPaymentsWindowsTurnTheirOptionsIntoTheSelection)
{
    // Built by hand instead of through the main window: March 2016, entity 01.
    annexes::AnnexSelection selection;
    selection.period = annexes::AnnexPeriod(2016, 3);
    selection.CodEmp = QStringLiteral("01");
    // One context copy serves both dialogs.
    const app::AnnexPrintContext print = context();
    app::TFAnexoVII book(print, selection, m_prompter);
    EXPECT_EQ(book.windowTitle(), u" Impressão de Livro Caixa - (Empresa: 01)");
    EXPECT_FALSE(book.chosen().cashOnly);
    book.cashOnly()->setChecked(true);
    book.hideDiscounts()->setChecked(true);
    EXPECT_TRUE(book.chosen().cashOnly);
    EXPECT_TRUE(book.chosen().hideDiscounts);
    // captionText is static; code "00" yields "Consolidado" in place of the entity number.
    EXPECT_EQ(app::TFAnexoVII::captionText(QStringLiteral("00")),
              u" Impressão de Livro Caixa - (Consolidado)");

    app::TFAnexoIX payments(print, selection, m_prompter);
    EXPECT_EQ(payments.windowTitle(), u"Pagementos Realizados - (Empresa: 01)");
    // The payments dialog starts with budget payments on and extra-budget ones off.
    EXPECT_TRUE(payments.chosen().budget);
    EXPECT_FALSE(payments.chosen().extraBudget);
    payments.extraBudget()->setChecked(true);
    EXPECT_TRUE(payments.chosen().extraBudget);
    // Enter never prints: the default buttons are the ones that leave.
    for (QDialog *window : {static_cast<QDialog *>(&book), static_cast<QDialog *>(&payments)})
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->isDefault()) {
                // Streaming the text makes a failure name the offending button.
                EXPECT_TRUE(button->text() == u"Sair" || button->text() == u"&Voltar")
                    << button->text().toStdString();
            }
}
