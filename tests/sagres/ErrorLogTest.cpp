/*
 * Tests the error log and the status list. The error log keeps one entry per SEQ and ID pair,
 * sorted by SEQ and then ID. It cuts fixed-width fields to size and round-trips through
 * LOG_ERROS.XML in a directory. The status list opens a line with a Filling call and closes it
 * with a second call for the same element. It reports each change to a listener.
 */
#include "sagres/ErrorLog.h"
#include "sagres/StatusList.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using zolt::sagres::ErrorEntry;
using zolt::sagres::ErrorLog;
using zolt::sagres::StatusLine;
using zolt::sagres::StatusList;
using zolt::sagres::StatusState;
using zolt::test::TempDir;

namespace {

// Renders every entry as SEQ/ID/ERRO in stored order, so one comparison checks both the contents
// and the ordering.
QStringList keys(const ErrorLog &log)
{
    QStringList out;
    for (const ErrorEntry &e : log.entries())
        out << QStringLiteral("%1/%2/%3").arg(e.SEQ).arg(e.ID, e.ERRO);
    return out;
}

} // namespace

// ESCREVE_ERRO returns true when it adds an entry and false when the SEQ and ID pair is already
// present. The later duplicate is dropped, not merged.
TEST(ErrorLog, KeepsTheFirstEntryPerSeqAndIdInSeqThenIdOrder)
{
    ErrorLog log;
    EXPECT_FALSE(log.hasErrors());
    EXPECT_TRUE(log.ESCREVE_ERRO(3, "PROGRAMAS", "0010", "A", "s"));
    EXPECT_TRUE(log.ESCREVE_ERRO(1, "ORÇAMENTO", "0", "first", "s"));
    EXPECT_FALSE(log.ESCREVE_ERRO(1, "OUTRO TIPO", "0", "second", "s")); // same SEQ and ID
    EXPECT_TRUE(log.ESCREVE_ERRO(2, "UNIDADE", "0", "other seq", "s"));
    EXPECT_TRUE(log.ESCREVE_ERRO(3, "PROGRAMAS", "0002", "B", "s"));
    EXPECT_TRUE(log.ESCREVE_ERRO(1, "ORÇAMENTO", "", "empty id", "s"));
    EXPECT_TRUE(log.hasErrors());
    // SEQ sorts numerically first, then ID as text, so the empty ID precedes "0" and "0002"
    // precedes "0010". The rejected "second" entry is absent.
    EXPECT_EQ(keys(log),
              QStringList({"1//empty id", "1/0/first", "2/0/other seq", "3/0002/B", "3/0010/A"}));
    log.reset();
    EXPECT_FALSE(log.hasErrors());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(log.ESCREVE_ERRO(1, "ORÇAMENTO", "0", "again", "s")); // reset forgets keys
}

TEST(ErrorLog, CutsFixedFieldsAndKeepsTheWholeSolution)
{
    ErrorLog log;
    const QString longId = QString(60, 'I');
    const QString solucao = QString(250, 'S') + QString(50, 'T');
    // TIPO is 70 characters and cut to 60. ID is 61 characters and cut to 60, losing the trailing
    // A. ERRO is 300 characters and cut to 256.
    log.ESCREVE_ERRO(9, QString(70, 'T'), longId + "A", QString(300, 'E'), solucao);
    // Keys are compared as stored: an ID differing only past the field's width is the same key.
    EXPECT_FALSE(log.ESCREVE_ERRO(9, "X", longId + "B", "E", "S"));
    ASSERT_EQ(log.entries().size(), 1u);
    const ErrorEntry &e = log.entries().front();
    EXPECT_EQ(e.STATUS, "E");
    EXPECT_EQ(e.TIPO, QString(60, 'T'));
    EXPECT_EQ(e.ID, longId);
    EXPECT_EQ(e.ERRO.size(), 256);
    EXPECT_EQ(e.SOLUCAO, solucao);
    // The summary is the first 250 characters of the solution, so the 50-character T tail appears
    // only in SOLUCAO.
    EXPECT_EQ(e.RESUMO_SOULUCAO(), QString(250, 'S'));
}

TEST(ErrorLog, SavesAndLoadsLogErrosXml)
{
    TempDir dir;
    ErrorLog log;
    // The solution holds quotes, CRLF and the XML special characters <, & and >, to check that
    // they survive the save and load unchanged.
    log.ESCREVE_ERRO(2, "UNIDADE ORCAMENTARIA", "0101", "GESTOR NÃO ENCONTRADO",
                     "INFORME NO MENU \"CADASTROS AUXILIARES\" > \"CADASTRO DE GESTORES\"\r\nx<&>");
    // An empty ID and a solution longer than the 250-character summary must both come back whole
    // after loading.
    log.ESCREVE_ERRO(1, "ORÇAMENTO", "", "NUMERO DA LOA INVALIDO", QString(300, 'S'));
    log.save(dir.path());

    const ErrorLog back = ErrorLog::load(dir.path());
    ASSERT_EQ(back.entries().size(), log.entries().size());
    for (size_t i = 0; i < log.entries().size(); ++i) {
        const ErrorEntry &a = log.entries()[i];
        const ErrorEntry &b = back.entries()[i];
        EXPECT_EQ(std::tie(a.SEQ, a.STATUS, a.TIPO, a.ID, a.ERRO, a.SOLUCAO),
                  std::tie(b.SEQ, b.STATUS, b.TIPO, b.ID, b.ERRO, b.SOLUCAO));
    }
    EXPECT_TRUE(back.hasErrors());

    // The start of a run replaces the file with an empty log.
    ErrorLog next;
    next.ESCREVE_ERRO(5, "X", "1", "stale", "s");
    // resetFile clears the in-memory entries and overwrites the saved log with an empty one.
    next.resetFile(dir.path());
    EXPECT_TRUE(next.isEmpty());
    EXPECT_TRUE(ErrorLog::load(dir.path()).isEmpty());
    // Resetting writes only the single log file and leaves nothing else in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"LOG_ERROS.XML"});
}

TEST(ErrorLog, LoadingSomethingElseFailsWithAMessage)
{
    TempDir dir;
    // A directory with no log file makes load throw rather than return an empty log.
    EXPECT_THROW(ErrorLog::load(dir.path()), zolt::util::DataPacketError); // missing
    zolt::util::DataPacket other;
    // A packet whose field layout is not the error log's is rejected on load as well.
    other.fields = {{"CODIGO", "string", 10}};
    other.save(dir.filePath("LOG_ERROS.XML"));
    EXPECT_THROW(ErrorLog::load(dir.path()), zolt::util::DataPacketError);
}

TEST(StatusList, OpensAndClosesLinesInTheFourStates)
{
    // Each case gives the state and count passed when closing a line, then the expected icon,
    // records text and file name.
    const struct
    {
        StatusState state;
        int count;
        StatusState icon;
        QString records;
        QString file;
    } cases[] = {
        {StatusState::Correct, 5, StatusState::Correct, "5", "CadastrosAuxiliares.xml"},
        {StatusState::WithErrors, 2, StatusState::WithErrors, "2", "CadastrosAuxiliares.xml"},
        {StatusState::Correct, 0, StatusState::NothingFound, "", ""},
        {StatusState::WithErrors, 0, StatusState::NothingFound, "", ""},
        {StatusState::NothingFound, 7, StatusState::NothingFound, "", ""},
    };
    StatusList list;
    QStringList events;
    list.setListener([&](int row, const StatusLine &line, bool added) {
        events << QStringLiteral("%1:%2:%3:%4")
                      .arg(row)
                      .arg(added)
                      .arg(line.element)
                      .arg(static_cast<int>(line.icon));
    });
    int row = 0;
    for (const auto &c : cases) {
        // Each Filling call appends a new row, so the matching close updates the row that this
        // iteration opened.
        list.ESCREVE_ESTATUS_XML("Orcamento", "CadastrosAuxiliares", StatusState::Filling, 0);
        EXPECT_EQ(list.lines().last().icon, StatusState::Filling);
        list.ESCREVE_ESTATUS_XML("Orcamento", "CadastrosAuxiliares", c.state, c.count);
        const StatusLine &line = list.lines().at(row++);
        EXPECT_EQ(line.icon, c.icon) << c.count;
        EXPECT_EQ(line.records, c.records);
        EXPECT_EQ(line.file, c.file);
    }
    // The first event is the open of row 0, reported with added set and the Filling icon cast to
    // int. The second is its close with the Correct icon.
    EXPECT_EQ(events.first(), "0:1:Orcamento:2");
    EXPECT_EQ(events.at(1), "0:0:Orcamento:1");
    // Each of the five cases fires exactly two events, one for the open and one for the close.
    EXPECT_EQ(events.size(), 10);

    StatusList fresh;
    // Closing a line on a list that has no open line throws.
    EXPECT_THROW(fresh.ESCREVE_ESTATUS_XML("A", "B", StatusState::Correct, 1), std::logic_error);
}
