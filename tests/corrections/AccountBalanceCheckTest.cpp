/*
 * Checks the account balance window against sums computed here from the same journal fixture.
 * SetUp writes four entities, one account title and every kJournal line into CONDIA_TCE, writing
 * cents through money() as decimal literals. expected() re-sums those lines under an inclusion
 * rule, and shown() flattens the window's rows into the same pipe-joined text, so each case
 * compares lists of strings. Further tests check the order of periods with the total row, the
 * order of the request validations with one prompt each, and the Brazilian separators of
 * formatMoney.
 */
#include "corrections/AccountBalanceCheck.h"
#include "CorrectionsFixture.h"
#include "shell/ScriptedPrompter.h"
#include "support/QStringPrinter.h"

#include <QDate>
#include <map>
#include <optional>

using namespace zolt;
using namespace zolt::corrections;

namespace {

// One journal row as SetUp writes it; a nullopt unit, debit or credit becomes SQL NULL in the
// inserted row.
struct Line
{
    int seq;
    QDate date;
    int ie;
    std::optional<int> ug;
    const char *balco;
    std::optional<qint64> debit; // cents
    std::optional<qint64> credit;
};

// Lines of several entities, kinds and accounts; some without debit or entity.
const QList<Line> kJournal = {
    {1, QDate(2016, 1, 1), 1, 1, "111110200", 100000, std::nullopt},
    {2, QDate(2016, 1, 20), 5, 1, "111110201", 2550, 0},
    {3, QDate(2016, 1, 25), 5, 2, "111110200", 0, 1999},
    {4, QDate(2016, 3, 2), 7, 1, "111110200", 0, 50000},
    {5, QDate(2016, 3, 9), 7, std::nullopt, "111110200", 700, 0},
    {6, QDate(2016, 12, 31), 33, 1, "111110200", 0, 12345},
    {7, QDate(2016, 12, 31), 34, 2, "111110200", 101, 0},
    {8, QDate(2016, 5, 5), 40, 1, "111110200", 5, 0},
    {9, QDate(2016, 5, 5), 5, 1, "211110200", 999999, 0}, // another account
    {10, QDate(2016, 6, 6), 5, 3, "111110200", 77777, 0}, // another managing unit
    {11, QDate(2016, 7, 7), 5, 0, "111110200", 0, 333},   // entity 0
};

// Writes cents as a decimal with a dot, two fraction digits and the sign first: 2550 gives "25.50"
// and -98001 gives "-980.01". The same text serves as the SQL literal and as the expected output.
QString money(qint64 cents)
{
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(cents) / 100)
        .arg(qAbs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// Period a row is grouped under, taken from its kind ie. Kinds below 32 use the month of the date,
// 32 and 33 give 13, 34 gives 14 and any other kind gives 0, so row 8 (kind 40) sorts in period 0
// ahead of January.
int period(const Line &line)
{
    if (line.ie < 32)
        return line.date.month();
    if (line.ie == 32 || line.ie == 33)
        return 13;
    return line.ie == 34 ? 14 : 0;
}

// The expected rows, summed here from the fixture: "period|account|debit|credit|balance", then
// the total.
QStringList expected(const std::function<bool(const Line &)> &included)
{
    // Debit and credit stay nullopt until a row brings a value, so a group whose rows all lack one
    // shows an empty field instead of 0.00. The balance is credit minus debit, with absent values
    // counted as zero.
    struct Sum
    {
        std::optional<qint64> debit, credit;
        qint64 balance = 0;
        void add(const Line &line)
        {
            if (line.debit)
                debit = debit.value_or(0) + *line.debit;
            if (line.credit)
                credit = credit.value_or(0) + *line.credit;
            balance += line.credit.value_or(0) - line.debit.value_or(0);
        }
        QString text() const
        {
            return (debit ? money(*debit) : QStringLiteral("")) + u'|' +
                   (credit ? money(*credit) : QStringLiteral("")) + u'|' + money(balance);
        }
    };
    // std::map orders the groups by period and then by account, which is the row order the window
    // is expected to return.
    std::map<std::pair<int, QString>, Sum> groups;
    Sum total;
    for (const Line &line : kJournal) {
        // Only account 111110200 counts, so rows 2 (111110201) and 9 (211110200) are dropped in
        // every case.
        if (!QString::fromLatin1(line.balco).startsWith(QLatin1String("111110200")) ||
            !included(line))
            continue;
        // In the consolidated case, period 1 gathers rows 1 and 3: debit 100000, credit 1999 (row
        // 1 has none) and balance 1999 - 100000 = -98001. The row reads
        // "1|111110200|1000.00|19.99|-980.01".
        groups[{period(line), QString::fromLatin1(line.balco)}].add(line);
        total.add(line);
    }
    QStringList rows;
    for (const auto &[key, sum] : groups)
        rows << QStringLiteral("%1|%2|").arg(key.first).arg(key.second) + sum.text();
    // The total row has an empty period and TOTAL as its account, and it adds each included row
    // once.
    rows << QStringLiteral("|TOTAL|") + total.text();
    return rows;
}

// Puts the window's rows into the field layout of expected(). The account is trimmed so padding in
// the stored value does not count, and the total row is expected with an empty period field.
QStringList shown(const QList<AccountBalanceCheck::Row> &rows)
{
    QStringList result;
    for (const AccountBalanceCheck::Row &row : rows)
        result << row.movimento.toString() + u'|' + row.balco.trimmed() + u'|' + row.debit + u'|' +
                      row.credi + u'|' + row.accountBalance;
    return result;
}

class AccountBalanceCheckTest : public test::CorrectionsTest
{
protected:
    void SetUp() override
    {
        CorrectionsTest::SetUp();
        // Entities 1 and 2 share managing unit 101, entity 3 is alone under 202, and entity 4 has
        // no type, which the validation test relies on.
        exec({QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES "
                             "(1, 'PREFEITURA', '1', 101)"),
              QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES "
                             "(2, 'FUNDO', '3', 101)"),
              QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES "
                             "(3, 'CAMARA', '2', 202)"),
              QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (4, 'SEM TIPO', "
                             "NULL)"),
              QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('111110200', "
                             "'BANCOS CONTA MOVIMENTO')")});
        // Each fixture line becomes one CONDIA_TCE row with the same sequence. Absent units,
        // debits and credits are stored as NULL, so the query has to cope with them.
        for (const Line &line : kJournal) {
            const auto value = [](const std::optional<qint64> &cents) {
                return cents ? money(*cents) : QStringLiteral("NULL");
            };
            exec(QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, DATAE, IE, UG, BALCO, DEBIT, "
                                "CREDI) VALUES (%1, '%2', %3, %4, '%5', %6, %7)")
                     .arg(line.seq)
                     .arg(line.date.toString(Qt::ISODate))
                     .arg(line.ie)
                     .arg(line.ug ? QString::number(*line.ug) : QStringLiteral("NULL"))
                     .arg(QString::fromLatin1(line.balco), value(line.debit), value(line.credit)));
        }
    }

    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(AccountBalanceCheckTest, SumsEqualAnIndependentSumForEachRestriction)
{
    struct Case
    {
        const char *name;
        AccountBalanceCheck::Request request;
        std::function<bool(const Line &)> included;
    };
    // Each request holds the account, entity, managing unit code and a flag that is true for the
    // consolidated view. The chamber case gives the account with its mask and the others give it
    // without, and both are expected to select the same account. Consolidated takes in entities 1
    // and 2 (both under 101) plus rows with no entity; alone takes entity 1 plus entity 0.
    const QList<Case> cases = {
        {"chamber: its own lines",
         {QStringLiteral("1.1.1.1.1.02.00"), QStringLiteral("3"), QStringLiteral("202"), true},
         [](const Line &l) { return l.ug == 3; }},
        {"consolidated city hall: the managing unit's entities and lines without entity",
         {QStringLiteral("111110200"), QStringLiteral("1"), QStringLiteral("101"), true},
         [](const Line &l) { return !l.ug || *l.ug == 1 || *l.ug == 2; }},
        {"city hall alone: its lines and those of entity 0",
         {QStringLiteral("111110200"), QStringLiteral("1"), QStringLiteral("101"), false},
         [](const Line &l) { return l.ug && (*l.ug == 0 || *l.ug == 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The prompter is cleared and a fresh window is built for each case, so neither prompts
        // nor rows carry over between cases.
        m_prompter.clear();
        AccountBalanceCheck window(db(), m_prompter);
        ASSERT_TRUE(window.view(c.request));
        EXPECT_EQ(shown(window.rows()), expected(c.included));
        EXPECT_EQ(m_prompter.texts(),
                  QStringList{QStringLiteral("Resultado Apurado com Sucesso!")});
    }
}

TEST_F(AccountBalanceCheckTest, ClosingKindsComeAfterDecemberAndTitlesAreJoined)
{
    // Unit 101 covers entities 1 and 2, so the June and July rows (entities 3 and 0) are absent.
    // Kind 40 sorts first as period 0, kinds 33 and 34 follow March as 13 and 14, and the total
    // row comes last with a null period.
    const QList<AccountBalanceCheck::Row> rows = AccountBalanceCheck::query(
        db(), QStringLiteral("111110200"), AccountBalanceCheck::Scope::ManagingUnit, 101);
    QStringList periods;
    for (const AccountBalanceCheck::Row &row : rows)
        periods << (row.movimento.isNull() ? QStringLiteral("T") : row.movimento.toString());
    EXPECT_EQ(periods,
              (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"),
                           QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("T")}));
    // The title is joined from CONPLA_TCE, and the total row is expected with grupo 2.
    EXPECT_EQ(rows.first().titco, QStringLiteral("BANCOS CONTA MOVIMENTO"));
    EXPECT_EQ(rows.last().grupo, 2);
}

TEST_F(AccountBalanceCheckTest, ValidationsInOrder)
{
    struct Case
    {
        AccountBalanceCheck::Request request;
        QString message;
    };
    // Each request passes every check before the one it breaks, so the messages prove the order.
    // The checks run as entity, managing unit (a lone blank counts as empty), a mask with
    // underscores left, an entity without type, and last an account with no journal rows.
    const QList<Case> cases = {
        {{QStringLiteral("111110200"), QString(), QStringLiteral("101"), true},
         QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!")},
        {{QStringLiteral("111110200"), QStringLiteral("1"), QStringLiteral(" "), true},
         QStringLiteral("Unidade Gestora, Não Pode Ficar Vázio!")},
        {{QStringLiteral("1.1.1.1.1.0_.__"), QStringLiteral("1"), QStringLiteral("101"), true},
         QStringLiteral("Preenha a Conta Contábel por completo!")},
        {{QStringLiteral("111110200"), QStringLiteral("4"), QStringLiteral("101"), true},
         QStringLiteral("Tipo da Entidade Não Definido!\rEntre no módulo contas, no menu "
                        "\"Cadastro Auxiliares\" - \"14-Entidades Contábeis\" - \"TIPO DE "
                        "ENTIDADE\"")},
        {{QStringLiteral("3.1.1.1.1.00.00"), QStringLiteral("3"), QStringLiteral("202"), true},
         QStringLiteral("Nenhum Item Encontrado para a Conta: 3.1.1.1.1.00.00")},
    };
    for (const Case &c : cases) {
        m_prompter.clear();
        AccountBalanceCheck window(db(), m_prompter);
        // A refusal returns false, leaves no rows and shows exactly its one message.
        EXPECT_FALSE(window.view(c.request));
        EXPECT_TRUE(window.rows().isEmpty());
        EXPECT_EQ(m_prompter.texts(), QStringList{c.message});
    }
}

TEST(AccountBalanceMoney, WrittenWithBrazilianSeparators)
{
    // The input is a decimal with a dot. The output groups thousands with dots and uses a comma
    // with two fraction digits, negative zero loses its sign, and an empty input gives an empty
    // string.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("-1234567.5"), QStringLiteral("-1.234.567,50")},
        {QStringLiteral("1000"), QStringLiteral("1.000,00")},
        {QStringLiteral("999.99"), QStringLiteral("999,99")},
        {QStringLiteral("-0.00"), QStringLiteral("0,00")},
        {QString(), QString()},
    };
    for (const auto &[decimal, shown] : cases)
        EXPECT_EQ(AccountBalanceCheck::formatMoney(decimal), shown) << decimal.toStdString();
}
