/*
 * Unit tests for the pieces a generation run is built from, each exercised without a whole run.
 * They cover the parameter file the run saves its inputs into, the court code tables loaded from
 * packet files, the month folder derived from the base path, and how a check's question is settled
 * by the answer policy. The court tables come from writeCourtTables of the generation fixture, so
 * the lookups expect exactly the rows it writes.
 */
#include "sagres/CourtTables.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationFixture.h"
#include "sagres/GenerationParameters.h"
#include "sagres/RunContext.h"
#include "sagres/RunPreparation.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "shell/ScriptedPrompter.h"
#include "shell/config/IniFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::sagres;

namespace {

// Returns an empty array for a missing file, so a failed read shows up as a failed content check.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The run saves its inputs into the window's own parameter file, which the original program
// wrote in Windows-1252: other keys and sections survive and accents stay readable.
TEST(GenerationParametersTest, SavingKeepsTheRestOfTheFile)
{
    test::TempDir dir;
    const QString path = dir.filePath("tcepiparam.INI");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The key is lower case and the file name differs in case from the one the code uses; another
    // key and a second section follow, and both must survive the write.
    f.write("[PCEPI]\r\nxml_caminho=C:\\Presta\xe7\xe3o\r\nPNLERRO=55\r\n[OUTRA]\r\nA=1\r\n");
    f.close();

    GenerationParameters p;
    p.XML_CAMINHO = QStringLiteral("D:\\Prestação\\SAGRES");
    p.XML_UNIDADE = QStringLiteral("101");
    p.XML_CONTADOR = QStringLiteral("111.222.333-44");
    p.XML_GESTOR = QStringLiteral("555.666.777-88");
    p.write(dir.path());

    // The new accented path must be found when the written file is decoded as UTF-8.
    const QString text = QString::fromUtf8(readAll(path));
    EXPECT_TRUE(text.contains("xml_caminho=D:\\Prestação\\SAGRES", Qt::CaseInsensitive))
        << text.toStdString();
    // The replaced key keeps its place before PNLERRO and is not appended a second time.
    EXPECT_LT(text.indexOf("xml_caminho", 0, Qt::CaseInsensitive), text.indexOf("PNLERRO"));
    EXPECT_EQ(text.count("xml_caminho", Qt::CaseInsensitive), 1);
    EXPECT_TRUE(text.contains("[OUTRA]"));
    const GenerationParameters back = GenerationParameters::read(dir.path());
    EXPECT_EQ(back.XML_CAMINHO, p.XML_CAMINHO);
    EXPECT_EQ(back.XML_GESTOR, p.XML_GESTOR);
    // The untouched PNLERRO value 55 is still read after the write.
    EXPECT_EQ(GenerationParameters::errorPanelPercent(dir.path()), 55);
    EXPECT_FALSE(QFile::exists(dir.filePath("TCEPIPARAM.ini"))); // found whatever its case
}

TEST(GenerationParametersTest, ErrorPanelFallsBackTo70)
{
    test::TempDir dir;
    EXPECT_EQ(GenerationParameters::errorPanelPercent(dir.path()), 70); // no file
    GenerationParameters::writeErrorPanelPercent(dir.path(), 40);
    EXPECT_EQ(GenerationParameters::errorPanelPercent(dir.path()), 40);
    // Stored values that are out of range or not numbers fall back to 70: 40 is kept, while 99,
    // "abc" and an empty value are not.
    for (const char *stored : {"99", "abc", ""}) {
        config::IniFile::writeValues(dir.filePath("TCEPIPARAM.ini"), "PCEPI",
                                     {{"PNLERRO", QString::fromLatin1(stored)}});
        EXPECT_EQ(GenerationParameters::errorPanelPercent(dir.path()), 70) << stored;
    }
}

TEST(CourtTablesTest, LoadsOnceAndLooksUpByKey)
{
    test::TempDir dir;
    test::writeCourtTables(dir.path());
    CourtTables tables;
    // loadRequired returns the names of the required files it could not find, so an empty list
    // means all of them loaded; the revenue list loads separately and reports through a bool.
    EXPECT_TRUE(tables.loadRequired(dir.path()).isEmpty());
    EXPECT_TRUE(tables.loadRevenues(dir.path()));
    // cdsSUB is keyed by element and sub-element together.
    EXPECT_TRUE(tables.cdsSUB().contains(QStringList{"30", "001"}));
    EXPECT_FALSE(tables.cdsSUB().contains(QStringList{"30", "002"}));
    EXPECT_TRUE(tables.cdsFONGRUPO().contains("01")); // stored as "01 "
    EXPECT_EQ(tables.cdsVINGRUPO().value("01", "DESCRICAO").toString(), "Recursos Ordinários");
    EXPECT_FALSE(tables.cdsVINGRUPO().value("99", "DESCRICAO").isValid());

    QFile::remove(dir.filePath("TCEPI_CODIGO_APLICACAO_2014.XML"));
    QFile::remove(dir.filePath("TCEPI_RECEITAORC_2015.XML"));
    CourtTables again;
    // Only the missing required file is listed; the missing revenue file makes loadRevenues return
    // false instead of appearing in that list.
    EXPECT_EQ(again.loadRequired(dir.path()), QStringList{"TCEPI_CODIGO_APLICACAO_2014.XML"});
    EXPECT_FALSE(again.loadRevenues(dir.path()));

    util::DataPacket wrong; // a valid packet without the key field
    wrong.fields = {{"NOME", "string", 10}};
    wrong.save(dir.filePath("TCEPI_CODIGO_APLICACAO_2014.XML"));
    // A file that exists and parses but lacks its key field throws, instead of being listed as
    // missing.
    EXPECT_THROW(again.loadRequired(dir.path()), util::DataPacketError);
}

TEST(RunPreparationTest, MonthFolderLiesInsideTheBaseFolder)
{
    // The leading zero is dropped, one trailing separator is added, and backslashes become
    // slashes, whether or not the base already ends with a separator.
    EXPECT_EQ(RunPreparation::monthFolder("/srv/sagres", "01"), "/srv/sagres/1/");
    EXPECT_EQ(RunPreparation::monthFolder("/srv/sagres/", "12"), "/srv/sagres/12/");
    EXPECT_EQ(RunPreparation::monthFolder("C:\\SAGRES\\", "13"), "C:/SAGRES/13/");
    EXPECT_EQ(RunPreparation::monthFolder("C:\\SAGRES", "14"), "C:/SAGRES/14/");
}

// A question of a check: the user's answer decides unless the run was told how to answer.
TEST(CheckContextTest, AnswerPolicyDecidesQuestions)
{
    struct Case
    {
        QuestionPolicy policy;
        int userAnswer; // 1 = Yes
        bool yesStops;
        bool stops;
    };
    // Under Ask the run stops when the answer matches yesStops (Yes with yesStops true, No with it
    // false); Stop and Continue fix the outcome whatever the answer.
    const Case cases[] = {
        {QuestionPolicy::Ask, 1, true, true},        {QuestionPolicy::Ask, 0, true, false},
        {QuestionPolicy::Ask, 0, false, true},       {QuestionPolicy::Stop, 0, true, true},
        {QuestionPolicy::Stop, 1, false, true},      {QuestionPolicy::Continue, 1, true, false},
        {QuestionPolicy::Continue, 0, false, false},
    };
    GenerationEnvironment env;
    RunContext run;
    // These cases open no database connection.
    SuiteLookup lookup{QSqlDatabase()};
    ErrorLog log;
    CourtTables tables;
    for (const Case &c : cases) {
        GenerationInputs inputs;
        inputs.answers = c.policy;
        shell::ScriptedPrompter prompter;
        prompter.queueAnswer(c.userAnswer);
        CheckContext context{inputs, env, run, lookup, prompter, log, tables};
        const CheckVerdict verdict =
            context.askToStop("Deseja?", "Atenção", shell::MessageIcon::Question, c.yesStops);
        EXPECT_EQ(verdict.kind == CheckVerdict::Stop, c.stops);
        // The question is shown under every policy, even when the answer is ignored.
        EXPECT_EQ(prompter.texts(), QStringList{"Deseja?"}); // always shown
    }
    GenerationInputs inputs;
    inputs.answers = QuestionPolicy::Continue;
    shell::ScriptedPrompter prompter;
    prompter.queueAnswer(0);
    CheckContext context{inputs, env, run, lookup, prompter, log, tables};
    // With Continue, choose returns the last value passed, -1, rather than the queued answer 0.
    EXPECT_EQ(context.choose("DIARIO", "DIARIO TCE", {"&Vou efetuar!", "&Já efetuei!"}, 0, -1), -1);
}
