/*
 * Drives the TCE annex windows and their search windows against a Firebird fixture database for
 * March 2016, then checks the fields they fill, the prompts they raise and the PDF copy they leave
 * in the portal folder. The fixture is loaded once per suite, and each test connects again. Every
 * modal window is scripted by onNextModal. Its handler must be registered before the call that
 * opens the window, because the polling timer only fires inside that window's modal event loop.
 * Handlers can nest for windows opened from inside other windows. Checks on the PDF's text run
 * only when pdftotext is installed.
 */
#include "app/ReportPreviewDialog.h"
#include "app/TFAnexoI.h"
#include "app/TFAnexoII.h"
#include "app/TFrmPesqDestino.h"
#include "app/TFrmPesquisaVinculo.h"
#include "app/TFrmpesqconta.h"
#include "app/TfrmAnexosTCE.h"
#include "shell/ScriptedPrompter.h"
#include "shell/config/IniFile.h"
#include "support/SuiteDatabaseTest.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

// March 2016: two accounts of the city hall on two links, one of the chamber; a material with
// entries before and in the month, moved to one sector.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, CLNT1, EMPRESA, TRANSP_WEB, PREN, PRE, CONN, CON)
  VALUES ('2016', 'PREFEITURA DE TESTE', 1, 'N', 'JOÃO', 'PREFEITO', 'MARIA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, CARGO_CONTADOR)
  VALUES (1, 'PREFEITURA MUNICIPAL', 'JOÃO PREFEITO', 'PREFEITO', 'MARIA CONTADORA', 'CONTADORA');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL');
INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO DO BRASIL');
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('100', 'RECURSOS ORDINÁRIOS');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('100', '001', 'LIVRES');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('100', '002', 'FPM');
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('300', 'VINCULADOS');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('300', '001', 'SEM USO');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO, RECUR, TIPO)
  VALUES ('1111-1', '001', '111110200', 1, '100', '001', 'MOVIMENTO LIVRE', 'M');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO, RECUR, TIPO)
  VALUES ('3333-3', '001', '111110200', 1, '100', '002', 'FPM CONTA', 'M');
INSERT INTO DESCON (CONTA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO, RECUR, TIPO)
  VALUES ('2222-2', '001', '111110200', 2, '100', '001', 'CÂMARA', 'M');
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-05', 'D1', '1111-1', 'RECEITA', 0, 1000.10, '2016-03-06');
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-29', '000123', '1111-1', 'CHEQUE', 80.50, 0, NULL);
INSERT INTO ORDCAI (DTLAN, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC)
  VALUES ('2016-03-02', 'D9', '3333-3', 'RECEITA', 0, 500.00, '2016-03-02');
INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000001', 'SECRETARIA DE SAÚDE', 1);
INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000002', 'SECRETARIA DE OBRAS', 1);
INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (1, 'POSTO CENTRAL', '000000001');
INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (2, 'PÁTIO', '000000002');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M1', 'DETERGENTE', 'UN');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M2', 'CIMENTO', 'SC');
INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (1, '2016-03-03', 'S', 'N');
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (1, 'M1', 4, 0, 10, 1);
INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, QUAN2, VATO1, CODCCUSTO) VALUES (1, 'M2', 9, 0, 90, 2);
)";

// Fixture shared by all tests: the suite database plus a temporary portal folder and a prompter
// that records message texts instead of showing them.
class AnnexOwnWindowsTest : public test::SuiteDatabaseTest
{
protected:
    // Creates the suite database from kFixture once, under the name given, before any test of the
    // suite runs.
    static void SetUpTestSuite() { createSuite(kFixture, QStringLiteral("anexos-janelas")); }
    void SetUp() override
    {
        // This macro must run before connect(), which needs a Firebird target.
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
    }

    // The database and portal folder are passed as lambdas, so the windows read them when they
    // need them rather than at construction. PDF copies are written under m_ap.
    app::AnnexPrintContext context()
    {
        return {[this] { return db(); }, [this] { return m_ap.path(); }, annexes::PublishRight(),
                QStringLiteral("usuario"), QString()};
    }

    // Runs `act` on the next modal window of class T once the command issued after this call
    // opens it. A window of another class, or none within ten seconds, fails the test and is
    // closed so that the command returns.
    template <class T> void onNextModal(std::function<void(T *)> act)
    {
        // Both objects are on the heap because they outlive this call. The timeout lambda frees
        // them once it acts: the clock with delete, the timer with deleteLater, since the lambda
        // is running in that timer's own slot.
        auto *watch = new QTimer;
        auto *clock = new QElapsedTimer;
        clock->start();
        // Polls every 20 ms for the active modal widget.
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, watch, [watch, clock, act] {
            QWidget *top = QApplication::activeModalWidget();
            T *window = qobject_cast<T *>(top);
            // Keeps polling while no T is active. It gives up only when some other modal widget
            // has been on top for more than 10000 ms.
            if (!window && !(top && clock->elapsed() > 10000))
                return;
            // Stopped before act runs, so the handler fires at most once even while act opens
            // nested modal loops.
            watch->stop();
            watch->deleteLater();
            delete clock;
            if (!window) {
                ADD_FAILURE() << "expected " << T::staticMetaObject.className() << ", got "
                              << top->metaObject()->className();
                // Closing the unexpected window lets its exec return, so the command that opened
                // it can finish.
                top->close();
                return;
            }
            // act runs inside the window's own modal loop. Its clicks on OK or Voltar end that
            // loop.
            act(window);
        });
        watch->start();
    }

    // Matches the caption exactly, including the '&' accelerator marker, and skips buttons hidden
    // in the window. When none match it records a failure and returns nullptr.
    static QPushButton *button(QWidget *window, const QString &caption)
    {
        for (QPushButton *candidate : window->findChildren<QPushButton *>())
            if (candidate->text() == caption && candidate->isVisibleTo(window))
                return candidate;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }

    // The text of the only PDF copy under the portal folder (empty when pdftotext is missing).
    QString onlyPdfText(QString *name)
    {
        // Collects every file matching *.PDF in the portal folder and its subfolders.
        QStringList files;
        QDirIterator it(m_ap.path(), {QStringLiteral("*.PDF")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // Exactly one copy is expected. With more than one, the first found is still used.
        EXPECT_EQ(files.size(), 1) << files.join(u' ').toStdString();
        if (files.isEmpty())
            return {};
        *name = QFileInfo(files.first()).fileName();
        // Returns empty text without a failure when the tool is absent, so callers guard their
        // text checks with isEmpty.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            return {};
        QProcess process;
        // -layout keeps the columns on one line each, and "-" sends the text to standard output.
        process.start(pdftotext, {QStringLiteral("-layout"), files.first(), QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // A fresh temporary folder per test, used as the portal folder by context().
    test::TempDir m_ap;
    // Records each message the windows would show. Tests expect it to be empty unless a message is
    // intended.
    shell::ScriptedPrompter m_prompter;
};

} // namespace

// Annex I: pick a link through the link search, fix an unknown account through the account search,
// then print and check the PDF.
TEST_F(AnnexOwnWindowsTest, LinkAndAccountSearchesFeedAnnexOneUpToItsPdf)
{
    app::TfrmAnexosTCE window(context(), 2016, m_prompter);
    // Index 2 of the month combo is March, the month of the fixture's entries.
    window.CBMES()->setCurrentIndex(2);
    window.entities()->setCurrentIndex(1);
    // The two line edits in the link group box hold the link group and the link code, in that
    // order.
    const QList<QLineEdit *> linkBoxes = window.VGRUPOBox()->findChildren<QLineEdit *>();
    ASSERT_EQ(linkBoxes.size(), 2);

    // The link search: every link once the box is cleared, a group gives its first link.
    onNextModal<app::TFrmPesquisaVinculo>([&](app::TFrmPesquisaVinculo *search) {
        // With "only used" on, only group 100 shows, since every DESCON account uses group 100 and
        // none uses 300.
        EXPECT_EQ(search->tree()->topLevelItemCount(), 1); // only links in use
        search->onlyUsed()->setChecked(false);
        ASSERT_EQ(search->tree()->topLevelItemCount(), 2);
        EXPECT_EQ(search->tree()->topLevelItem(1)->text(0), u"300   VINCULADOS");
        QTreeWidgetItem *group = search->tree()->topLevelItem(0);
        // Child 1 of group 100 is code 002, so choosing it should fill 100 and 002.
        EXPECT_EQ(group->child(1)->text(0), u"100 002   FPM");
        search->tree()->setCurrentItem(group->child(1));
        button(search, QStringLiteral("Ok"))->click();
    });
    // The box's button opens the link search, which the handler above answers.
    window.VGRUPOBox()->findChild<QPushButton *>()->click();
    EXPECT_EQ(linkBoxes[0]->text(), u"100");
    EXPECT_EQ(linkBoxes[1]->text(), u"002");
    // Switching to code 001 leaves only account 1111-1 of the city hall on the link. 3333-3 is on
    // 002.
    linkBoxes[1]->setText(QStringLiteral("001"));

    QStringList previewed;
    onNextModal<app::TFAnexoI>([&](app::TFAnexoI *annex) {
        EXPECT_EQ(annex->windowTitle(), u"Anexo I");
        // An account that does not exist is cleared and the search opens on the entity's
        // accounts; typing a term and Enter narrows it.
        onNextModal<app::TFrmpesqconta>([&](app::TFrmpesqconta *search) {
            EXPECT_TRUE(search->windowTitle().endsWith(u"(Empresa: 01)"));
            // Entity 1 owns 1111-1 and 3333-3. 2222-2 belongs to the chamber.
            EXPECT_EQ(search->grid()->rowCount(), 2);
            QLineEdit *account = search->findChildren<QLineEdit *>().first();
            account->setText(QStringLiteral("1111"));
            // Enter narrows the grid to accounts matching "1111".
            emit account->returnPressed();
            ASSERT_EQ(search->grid()->rowCount(), 1);
            // Column 2 of the grid shows the RECUR text.
            EXPECT_EQ(search->grid()->item(0, 2)->text(), u"MOVIMENTO LIVRE");
            search->grid()->selectRow(0);
            button(search, QStringLiteral("&Ok"))->click();
        });
        // 9999 is not an account, so finishing the edit opens the search handled above, and the
        // chosen row fills 1111-1.
        annex->account()->setText(QStringLiteral("9999"));
        emit annex->account()->editingFinished();
        EXPECT_EQ(annex->account()->text(), u"1111-1");
        // A typed account that exists stays, though it has no balance.
        emit annex->account()->editingFinished();
        EXPECT_EQ(annex->account()->text(), u"1111-1");
        onNextModal<app::ReportPreviewDialog>([&](app::ReportPreviewDialog *preview) {
            previewed << preview->windowTitle();
            preview->reject();
        });
        // OK prints and opens the preview. Rejecting it still leaves one PDF copy, which is
        // checked below.
        button(annex, QStringLiteral("&OK"))->click();
        // Voltar closes the annex so produce returns.
        button(annex, QStringLiteral("&Voltar"))->click();
    });
    window.produce(0);
    EXPECT_EQ(previewed.size(), 1);
    EXPECT_TRUE(m_prompter.texts().isEmpty()) << m_prompter.texts().join(u'|').toStdString();

    QString name;
    const QString text = onlyPdfText(&name);
    // The file name carries the annex number and month 03.
    EXPECT_TRUE(name.startsWith(u"TCEPI_ANX01_03")) << name.toStdString();
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"1111-1 / BANCO DO BRASIL")) << text.toStdString();
        EXPECT_TRUE(text.contains(u"VINGRUPO = 100 VINCODIGO = 001"));
        EXPECT_TRUE(text.contains(u"Entidade: PREFEITURA MUNICIPAL"));
        // Account 3333-3 is on link 100/002, so it must not appear in a report filtered to
        // 100/001.
        EXPECT_FALSE(text.contains(u"3333-3"));
    }
}

// Annex II: a unit code typed short is completed with its name, and the report lists only that
// unit's material.
TEST_F(AnnexOwnWindowsTest, AnnexTwoPrintsTheUnitTypedWithItsName)
{
    app::TfrmAnexosTCE window(context(), 2016, m_prompter);
    window.CBMES()->setCurrentIndex(1); // February: the annex window offers its own month
    QStringList previewed;
    onNextModal<app::TFAnexoII>([&](app::TFAnexoII *annex) {
        EXPECT_EQ(annex->windowTitle(), u"Almoxarifado (Consolidado)");
        // Set to index 2 in the annex's own combo box. The file name later carries 03 even though
        // February was chosen in the main window.
        annex->findChild<QComboBox *>()->setCurrentIndex(2);
        // "1" becomes the nine-digit code 000000001, and the name is looked up from DESTINO.
        annex->unitCode()->setText(QStringLiteral("1"));
        emit annex->unitCode()->editingFinished();
        EXPECT_EQ(annex->unitCode()->text(), u"000000001");
        EXPECT_EQ(annex->unitName()->text(), u"SECRETARIA DE SAÚDE");
        onNextModal<app::ReportPreviewDialog>([&](app::ReportPreviewDialog *preview) {
            previewed << preview->windowTitle();
            preview->reject();
        });
        button(annex, QStringLiteral("&Imprimir"))->click();
        button(annex, QStringLiteral("Voltar"))->click();
    });
    // produce(1) opens the Annex II window, which the handler above drives.
    window.produce(1);
    EXPECT_EQ(previewed.size(), 1);
    EXPECT_TRUE(m_prompter.texts().isEmpty()) << m_prompter.texts().join(u'|').toStdString();
    QString name;
    const QString text = onlyPdfText(&name);
    EXPECT_TRUE(name.startsWith(u"TCEPI_ANX02_03")) << name.toStdString();
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"UNIDADE/SETOR: SECRETARIA DE SAÚDE")) << text.toStdString();
        EXPECT_TRUE(text.contains(u"DETERGENTE"));
        // CIMENTO went to cost centre 2, under destination 000000002, so it is left out for unit
        // 000000001.
        EXPECT_FALSE(text.contains(u"CIMENTO"));
    }
}

TEST_F(AnnexOwnWindowsTest, AccountSearchSaysWhenNoLinkBeginsWithWhatIsTyped)
{
    // The account search is built directly, with only the period set on its selection.
    annexes::AnnexSelection selection;
    selection.period = annexes::AnnexPeriod(2016, 3);
    app::TFrmpesqconta search([this] { return db(); }, selection, m_prompter);
    // group and code are typed into the boxes. leaveCode picks which box fires editingFinished.
    // said is the one expected message.
    struct Case
    {
        const char *group, *code;
        bool leaveCode;
        const char *said; // nullptr: nothing said, no search
    };
    // "1" and "10"/"00" are prefixes of existing links, so nothing is said. "9" starts no group,
    // and no code under 100 starts with "9".
    const Case cases[] = {
        {"1", "", false, nullptr},
        {"10", "00", true, nullptr},
        {"9", "", false, "Não existem vinculos iniciando com 9"},
        {"100", "9", true,
         "Não existem vinculos iniciando com grupo \"100\" and subgrupo iniciando com \"9\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group + std::string("/") + c.code);
        // Cleared per case so each case checks only its own messages.
        m_prompter.clear();
        search.linkGroup()->setText(QString::fromUtf8(c.group));
        search.linkCode()->setText(QString::fromUtf8(c.code));
        bool opened = false;
        if (c.said) {
            // Registered only when a message is expected, since only then does the link search
            // open. It picks child 1 of the first group, 100 002.
            onNextModal<app::TFrmPesquisaVinculo>([&](app::TFrmPesquisaVinculo *links) {
                opened = true;
                links->tree()->setCurrentItem(links->tree()->topLevelItem(0)->child(1));
                button(links, QStringLiteral("Ok"))->click();
            });
        }
        emit(c.leaveCode ? search.linkCode() : search.linkGroup())->editingFinished();
        if (!c.said) {
            EXPECT_TRUE(m_prompter.texts().isEmpty());
            continue;
        }
        // Exactly one message is shown before the link search opens.
        EXPECT_EQ(m_prompter.texts(), QStringList{QString::fromUtf8(c.said)});
        EXPECT_TRUE(opened);
        EXPECT_EQ(search.linkGroup()->text(), u"100");
        EXPECT_EQ(search.linkCode()->text(), u"002");
        // The names box shows the group name and the code name joined by " / ".
        EXPECT_EQ(search.linkNames()->text(), u"RECURSOS ORDINÁRIOS / FPM");
    }
}

// Unit search: results for each search option, and the option remembered in Compras.ini between
// openings.
TEST_F(AnnexOwnWindowsTest, UnitSearchFindsByCodeNameOrWordsAndRemembersTheOption)
{
    test::TempDir home; // the program's folder, where the purchasing settings live
    // Points the program folder at a temporary one, so Compras.ini is written there. It is unset
    // at the end of the test.
    qputenv("ZOLT_HOME", home.path().toUtf8());
    annexes::AnnexSelection selection;
    selection.period = annexes::AnnexPeriod(2016, 3);
    app::TFAnexoII annex(context(), selection, m_prompter);
    // Sets the option and the text, runs pesquisar, and returns column 1, the names, of every grid
    // row.
    const auto found = [](app::TFrmPesqDestino *search, int option, const char *text) {
        search->setOption(option);
        search->text()->setText(QString::fromUtf8(text));
        search->pesquisar();
        QStringList names;
        for (int row = 0; row < search->grid()->rowCount(); ++row)
            names << search->grid()->item(row, 1)->text();
        return names;
    };
    // An unknown code opens the search, on the option used last (none yet: by code).
    onNextModal<app::TFrmPesqDestino>([&](app::TFrmPesqDestino *search) {
        EXPECT_EQ(search->option(), 0);
        EXPECT_EQ(found(search, 0, "").size(), 2);
        // The status counts from the current row: row 1 of 2 after an empty search.
        EXPECT_EQ(search->status()->text(), u" Registro 1 de 2");
        EXPECT_EQ(found(search, 0, "2"), QStringList{"SECRETARIA DE OBRAS"});
        // Searching by code pads "2" to nine digits in the text box itself.
        EXPECT_EQ(search->text()->text(), u"000000002");
        // Option 1 finds the unit from "secretaria;obras" but nothing from "obras" alone. Option 2
        // finds it from "de;obras" and nothing from "100%".
        EXPECT_EQ(found(search, 1, "secretaria;obras"), QStringList{"SECRETARIA DE OBRAS"});
        EXPECT_TRUE(found(search, 1, "obras").isEmpty());
        EXPECT_TRUE(found(search, 2, "100%").isEmpty());
        EXPECT_EQ(found(search, 2, "de;obras"), QStringList{"SECRETARIA DE OBRAS"});
        // OK leaves with option 2 as the last used and the single result selected.
        button(search, QStringLiteral("&OK"))->click();
    });
    // Code 7 is unknown, so finishing the edit opens the search handled above.
    annex.unitCode()->setText(QStringLiteral("7"));
    emit annex.unitCode()->editingFinished();
    EXPECT_EQ(annex.unitCode()->text(), u"000000002");
    EXPECT_EQ(annex.unitName()->text(), u"SECRETARIA DE OBRAS");
    // The last option is saved under section FrmPesqDestino, key OPC.
    EXPECT_EQ(config::IniFile::load(home.filePath(QStringLiteral("Compras.ini")))
                  .value(QStringLiteral("FrmPesqDestino"), QStringLiteral("OPC")),
              u"2");

    // Opened again it starts on "Contém"; leaving with Voltar keeps the unit.
    onNextModal<app::TFrmPesqDestino>([&](app::TFrmPesqDestino *search) {
        EXPECT_EQ(search->option(), 2);
        button(search, QStringLiteral("&Voltar"))->click();
    });
    // The "..." button opens the unit search directly, without an unknown code.
    button(&annex, QStringLiteral("..."))->click();
    EXPECT_EQ(annex.unitCode()->text(), u"000000002");
    // Restores the environment so later tests do not read this temporary folder.
    qunsetenv("ZOLT_HOME");
}
