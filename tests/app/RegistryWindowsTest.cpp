/*
 * Drives the agent and term register windows against the demo workspace's embedded Firebird
 * database. Each window writes through db() and reports to a ScriptedPrompter, which records the
 * message texts instead of showing them. Buttons are pressed by caption through click(), and
 * fields are filled directly. Results are checked three ways: through the prompter's texts,
 * through the window logic's state and list, and through SQL against the tables. april() runs the
 * command-line generator for month 04, so the same records can be followed into the delivered XML
 * file.
 */
#include "DemoWorkspaceSuite.h"
#include "app/TFrmAgPolitico.h"
#include "app/TermWindow.h"
#include "cli/CliApplication.h"
#include "data/FirebirdConnection.h"
#include "registry/AgentSearch.h"
#include "registry/UnitSearch.h"
#include "shell/ScriptedPrompter.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;

namespace {

// Each test gets its own opened connection; the ScriptedPrompter is shared by every window a test
// creates.
class RegistryWindows : public test::DemoWorkspaceSuite
{
protected:
    void SetUp() override
    {
        // The base suite must run first, because the database path below is built from its
        // workspace().
        DemoWorkspaceSuite::SetUp();
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        // The database file lives inside the workspace under ARQ2016, so each test works on that
        // workspace's copy.
        m_connection = std::make_unique<data::FirebirdConnection>(
            data::DatabaseLocation::embedded(workspace() + QStringLiteral("/ARQ2016/ZOLT2016.FDB")),
            test::FirebirdTestTarget::credentials());
        m_connection->open();
    }

    QSqlDatabase db() const { return m_connection->database(); }

    // April's auxiliary-registers document, through the command-line tool.
    QByteArray april()
    {
        // The output folder is created before the tool runs; the tool writes the month under a
        // subfolder named 4.
        const QString out = filePath(QStringLiteral("abril"));
        QDir().mkpath(out);
        QString text, errors;
        QTextStream outStream(&text), errStream(&errors);
        // "--answers continue" lets the tool answer its own questions without input. Its output
        // and error text are captured and not checked here.
        cli::CliApplication().run({"generate", "--month", "04", "--entity", "1", "--accountant",
                                   "111.444.777-35", "--manager", "529.982.247-25", "--out", out,
                                   "--answers", "continue"},
                                  outStream, errStream);
        QFile file(out + QStringLiteral("/4/CadastrosAuxiliares.xml"));
        // A missing file yields an empty array, so the contains() checks fail instead of the read
        // failing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<data::FirebirdConnection> m_connection;
    // Texts pile up across windows and calls until clear(), which is why each expectation is
    // followed by a clear.
    shell::ScriptedPrompter m_prompter;
};

// ASSERT_* in a void helper returns from the helper, and the caption is streamed so a failure says
// which button was missing or disabled.
void click(app::RecordWindowFrame &w, const char *caption)
{
    QPushButton *button = w.button(QString::fromUtf8(caption));
    ASSERT_NE(button, nullptr) << caption;
    ASSERT_TRUE(button->isEnabled()) << caption;
    button->click();
}

} // namespace

// An agent and an authorizer's term made in the windows are delivered in their month, and are
// gone from the delivery once deleted there; an agent still named by a term is kept, and the
// user hears why.
TEST_F(RegistryWindows, AgentAndTermMadeInTheWindowsReachTheDeliveryAndLeaveIt)
{
    app::TFrmAgPolitico agents(db(), m_prompter);
    agents.show();
    // This count is the baseline: saving adds one row, and the final delete must bring the list
    // back to it.
    const int listed = agents.logic().list().rowCount();

    click(agents, "&Inserir");
    // Pressing Ok with every field empty stops at the first required field and keeps the record in
    // editing.
    click(agents, "&Ok");
    EXPECT_EQ(m_prompter.texts(), QStringList({"É Obrigatorio Preencher o Campo CPF!"}));
    EXPECT_TRUE(agents.logic().isEditing());
    m_prompter.clear();

    // Leaving the CPF by the keyboard checks it.
    agents.field(QStringLiteral("CPF"))->setText(QStringLiteral("529.982.247-24"));
    QTest::keyClick(agents.field(QStringLiteral("CPF")), Qt::Key_Return);
    // The typed CPF differs from the valid 529.982.247-25 only in its last check digit, and that
    // is enough to be refused.
    EXPECT_EQ(m_prompter.texts(), QStringList({"CPF do Agente Político Inválido!"}));
    m_prompter.clear();

    agents.field(QStringLiteral("NOME"))->setText(QStringLiteral("ANA PAULA RIBEIRO"));
    agents.field(QStringLiteral("CPF"))->setText(QStringLiteral("529.982.247-25"));
    // Leaving by the down arrow runs the same check; with the valid CPF it says nothing.
    QTest::keyClick(agents.field(QStringLiteral("CPF")), Qt::Key_Down);
    EXPECT_TRUE(m_prompter.texts().isEmpty());
    agents.field(QStringLiteral("RG"))->setText(QStringLiteral("998877"));
    agents.field(QStringLiteral("ORGAO"))->setText(QStringLiteral("SSP-PI"));
    agents.field(QStringLiteral("EMAIL"))->setText(QStringLiteral("ana@sjpiaui.pi.gov.br"));
    agents.field(QStringLiteral("DATA"))->setText(QStringLiteral("10/04/2016"));
    // The kind is chosen by the combo's item data "5", not by its position.
    agents.kind()->setCurrentIndex(agents.kind()->findData(QStringLiteral("5")));
    click(agents, "&Ok");
    EXPECT_TRUE(m_prompter.texts().isEmpty()) << m_prompter.texts().join('\n').toStdString();
    EXPECT_FALSE(agents.logic().isEditing());
    // Saving leaves the new record loaded, and its generated code is shown in CODIGO.
    const int code = agents.logic().loadedCode();
    EXPECT_GT(code, 0);
    EXPECT_EQ(agents.field(QStringLiteral("CODIGO"))->text(), QString::number(code));
    EXPECT_EQ(agents.logic().list().rowCount(), listed + 1);

    // Altered in the window.
    click(agents, "&Alterar");
    agents.field(QStringLiteral("EMAIL"))->setText(QStringLiteral("anapaula@sjpiaui.pi.gov.br"));
    click(agents, "&Ok");
    // The altered e-mail is read back from the table, proving the change reached the database and
    // not only the window.
    QSqlQuery stored(db());
    ASSERT_TRUE(stored.exec(
        QStringLiteral("SELECT EMAIL FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = %1").arg(code)));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toString().trimmed(), QStringLiteral("anapaula@sjpiaui.pi.gov.br"));

    // The culture unit has no authorizer in the demo; the window gives it one from April.
    app::TermWindow terms(
        db(), m_prompter, registry::TermRegistry::Kind::Ordenador, QStringLiteral("2016"),
        [this, code](QWidget *) { return registry::AgentSearch::find(db(), code); },
        [this](QWidget *) {
            // The two lambdas answer pickAgent and pickUnit without a search window: one gives the
            // agent just saved, the other unit 020800 of 2016.
            return registry::UnitSearch(db(), QStringLiteral("2016"))
                .find(QStringLiteral("020800"));
        });
    terms.show();
    click(terms, "&Inserir");
    terms.pickAgent();
    terms.pickUnit();
    EXPECT_TRUE(terms.agentName()->text().contains(QStringLiteral("ANA PAULA RIBEIRO")));
    EXPECT_FALSE(terms.unitName()->text().isEmpty());
    // A start of 10/04/2016 falls in April, which is why april() below is expected to carry the
    // term.
    terms.start()->setText(QStringLiteral("10/04/2016"));
    click(terms, "&Ok");
    EXPECT_TRUE(m_prompter.texts().isEmpty()) << m_prompter.texts().join('\n').toStdString();
    const int term = terms.logic().loadedCode();
    EXPECT_GT(term, 0);
    // A term may not end before it starts; corrected, it is saved.
    click(terms, "&Alterar");
    // The end of 01/04/2016 is nine days before the start of 10/04/2016, so Ok is refused and
    // editing goes on.
    terms.end()->setText(QStringLiteral("01/04/2016"));
    click(terms, "&Ok");
    EXPECT_EQ(m_prompter.texts(),
              QStringList({"A Data Final não pode ser anterior à Data Início!"}));
    EXPECT_TRUE(terms.logic().isEditing());
    m_prompter.clear();
    // With the end left empty, the term has only a start and saves.
    terms.end()->clear();
    click(terms, "&Ok");
    EXPECT_FALSE(terms.logic().isEditing());

    QByteArray xml = april();
    EXPECT_TRUE(xml.contains("<aux:nome>ANA PAULA RIBEIRO</aux:nome>"));
    // The CPF 529.982.247-25 comes out as digits only (52998224725), and 10/04/2016 comes out as
    // 2016-04-10. The three tags must follow one another with this exact indentation.
    EXPECT_TRUE(
        xml.contains("<aux:cpfAgenPolitico>52998224725</aux:cpfAgenPolitico>\n"
                     "    <aux:codigoUnidOrcamentaria>020800</aux:codigoUnidOrcamentaria>\n"
                     "    <aux:dataInicOuFimVigencia>2016-04-10</aux:dataInicOuFimVigencia>"))
        << xml.toStdString();

    // Still named by the term: the database keeps the agent, and the window says which and why.
    click(agents, "&Excluir");
    // Exactly one message is expected, so the refusal is not followed by a second one.
    ASSERT_EQ(m_prompter.texts().size(), 1);
    EXPECT_TRUE(m_prompter.texts().first().startsWith(
        QStringLiteral("O agente político \"ANA PAULA RIBEIRO\" não foi gravado")));
    // In the program's words, not the engine's.
    EXPECT_TRUE(m_prompter.texts().first().contains(
        QStringLiteral("Existem Registros que dependem do Registro que você está tentando")))
        << m_prompter.texts().first().toStdString();
    // The engine's own foreign-key text must not reach the user.
    EXPECT_FALSE(m_prompter.texts().first().contains(QStringLiteral("violation of FOREIGN KEY")));
    // After the refused delete the window still holds the agent.
    EXPECT_TRUE(agents.logic().hasRecord());
    m_prompter.clear();

    // Deleting the term first removes the only record that names the agent.
    click(terms, "&Excluir");
    // The agent is loaded back by its code before the second delete is tried.
    ASSERT_TRUE(agents.logic().load(code));
    agents.show();
    click(agents, "&Excluir");
    EXPECT_TRUE(m_prompter.texts().isEmpty()) << m_prompter.texts().join('\n').toStdString();
    // With the term gone, the delete goes through silently and the list is back to its starting
    // size.
    EXPECT_EQ(agents.logic().list().rowCount(), listed);

    xml = april();
    EXPECT_FALSE(xml.contains("ANA PAULA RIBEIRO"));
    // Only the start of the date tag is matched, so any term for unit 020800 starting on that day
    // counts.
    EXPECT_FALSE(xml.contains("<aux:codigoUnidOrcamentaria>020800</aux:codigoUnidOrcamentaria>\n"
                              "    <aux:dataInicOuFimVigencia>2016-04-10<"));
}

// A date that is no day of the calendar is refused with a message and stays on screen as typed;
// nothing is stored until it is corrected (it used to be stored as no date at all).
TEST_F(RegistryWindows, InvalidDatesAreRefusedAndKeptOnScreen)
{
    // Every refusal in this test is this single message, so repeated refusals show up as repeated
    // entries.
    const QString refused = QStringLiteral("Data inválida, favor redigitá-la.");
    auto count = [this](const QString &sql) {
        QSqlQuery query(db());
        // -1 marks a failed query or no row, keeping it apart from a real count of 0.
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    };
    app::TFrmAgPolitico agents(db(), m_prompter);
    agents.show();
    click(agents, "&Inserir");
    agents.field(QStringLiteral("NOME"))->setText(QStringLiteral("CARLOS DATA ERRADA"));
    agents.field(QStringLiteral("CPF"))->setText(QStringLiteral("111.444.777-35"));
    agents.kind()->setCurrentIndex(agents.kind()->findData(QStringLiteral("3")));
    // February 2016 has 29 days, so 31/02/2016 is no date.
    agents.field(QStringLiteral("DATA"))->setText(QStringLiteral("31/02/2016"));
    click(agents, "&Ok");
    EXPECT_EQ(m_prompter.texts(), QStringList({refused}));
    EXPECT_TRUE(agents.logic().isEditing());
    // The refused text stays in the field as typed, and so does the rest of the form.
    EXPECT_EQ(agents.field(QStringLiteral("DATA"))->text(), QStringLiteral("31/02/2016"));
    EXPECT_EQ(agents.field(QStringLiteral("NOME"))->text(), QStringLiteral("CARLOS DATA ERRADA"));
    // The placeholder takes an extra condition. Filled with an empty string, it counts the agent
    // by name alone; later it also requires the stored date.
    const QString stored = QStringLiteral(
        "SELECT COUNT(*) FROM TCEPI_AGENTEPOLITICO WHERE NOME = 'CARLOS DATA ERRADA'%1");
    EXPECT_EQ(count(stored.arg(QString())), 0);
    m_prompter.clear();
    // 2016 is a leap year, so 29/02/2016 is accepted.
    agents.field(QStringLiteral("DATA"))->setText(QStringLiteral("29/02/2016"));
    click(agents, "&Ok");
    EXPECT_TRUE(m_prompter.texts().isEmpty()) << m_prompter.texts().join('\n').toStdString();
    // The date is stored as 2016-02-29, not as an empty date.
    EXPECT_EQ(count(stored.arg(QStringLiteral(" AND DATA = '2016-02-29'"))), 1);
    const int agent = agents.logic().loadedCode();

    app::TermWindow terms(
        db(), m_prompter, registry::TermRegistry::Kind::Gestor, QStringLiteral("2016"),
        [this, agent](QWidget *) { return registry::AgentSearch::find(db(), agent); },
        [this](QWidget *) {
            return registry::UnitSearch(db(), QStringLiteral("2016"))
                .find(QStringLiteral("020800"));
        });
    terms.show();
    click(terms, "&Inserir");
    terms.pickAgent();
    terms.pickUnit();
    terms.start()->setText(QStringLiteral("01/04/2016"));
    // April has 30 days, so 31/04/2016 is refused.
    terms.end()->setText(QStringLiteral("31/04/2016"));
    // Neither the save nor the fill-all command takes it.
    click(terms, "&Ok");
    terms.findChild<QPushButton *>(QStringLiteral("btnPasta2"))->click();
    // One refusal per attempt: one from Ok and one from the fill-all button.
    EXPECT_EQ(m_prompter.texts(), QStringList({refused, refused}));
    EXPECT_TRUE(terms.logic().isEditing());
    EXPECT_EQ(terms.end()->text(), QStringLiteral("31/04/2016"));
    EXPECT_FALSE(terms.agentName()->text().trimmed().isEmpty());
    // No manager term row exists for the agent, so neither command stored anything.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM TCEPI_GESTOR WHERE CODIGO_AG = %1").arg(agent)),
        0);
    // Picking the unit again keeps the typed end on screen.
    terms.pickUnit();
    EXPECT_EQ(terms.end()->text(), QStringLiteral("31/04/2016"));
    // Cancel leaves editing, so the refused term is discarded.
    click(terms, "&Cancelar");
}
