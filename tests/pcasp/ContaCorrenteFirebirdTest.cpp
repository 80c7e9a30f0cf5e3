// Every account-detail fragment run on Firebird inside the query the account-detail layouts
// build, over a suite database created from the real schema scripts.

#include "MockPCASPDataAccess.h"

#include "data/SchemaScripts.h"
#include "pcasp/ContaCorrenteFragments.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using pcasp::ContaCorrenteFragments;

namespace {

// Credit minus debit summed over a group, cast to NUMERIC(14,2); null amounts count as 0, so a
// credit balance is positive.
const QString kSoma = QStringLiteral(
    "CAST(SUM(COALESCE(CONDIA_TCE.CREDI,0)-COALESCE(CONDIA_TCE.DEBIT,0)) AS NUMERIC(14,2))");
// An empty or null ESPECIFIC counts as kind "(0)"; otherwise its first four characters are
// trimmed, so "(3) CONTA" gives "(3)" and "(12) CONTA" gives "(12)".
const QString kEspecific =
    QStringLiteral("CASE WHEN COALESCE(CONPLA_TCE.ESPECIFIC, '') = '' THEN '(0)' "
                   "ELSE TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) END");
const QString kFrom =
    QStringLiteral("FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");

// The query of an account-detail layout for one entry and kind.
QString layoutQuery(int tipo, int seqSagres, const QString &select, const QString &groupBy)
{
    // kSoma fills both %1 places, so the nature column is '2' when the group's VALOR is zero or
    // more and '1' otherwise. The WHERE keeps one kind and one entry; tipo 3 and seqSagres 3 give
    // '(3)' and SEQ_SAGRES = 3. The fragment's group columns follow the kind in GROUP BY.
    return QStringLiteral("SELECT CASE WHEN %1 >= 0 THEN '2' ELSE '1' END AS TIPONATULANCAMENTO, "
                          "%2 AS ESPECIFIC, %1 AS VALOR, ")
               .arg(kSoma, kEspecific) +
           select + QLatin1Char(' ') + kFrom +
           QStringLiteral("WHERE (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(%1)') "
                          "AND (CONDIA_TCE.SEQ_SAGRES = %2) ")
               .arg(tipo)
               .arg(seqSagres) +
           QStringLiteral("GROUP BY ") + kEspecific + QStringLiteral(", ") + groupBy;
}

QString fragment(const char *plano, const char *ano, int tipo, const char *modo)
{
    // An empty string marks a plan, year, kind and mode with no fragment, which callers test with
    // isEmpty().
    const auto f = ContaCorrenteFragments::FragmentoContaCorrente(plano, ano, tipo, modo);
    return f ? f->toString() : QString();
}

QString balcoOf(int tipo)
{
    // One account per kind: "2" followed by the kind zero-padded to eight digits, so kind 3 gives
    // "200000003".
    return QStringLiteral("2%1").arg(tipo, 8, 10, QLatin1Char('0'));
}

// One journal line: the values every detail column holds unless a test changes one.
QVariantMap baseLine()
{
    // Null QVariant entries are bound as SQL NULL, so a base line has no ISF, FONGRUPO or
    // CONTA_TIPO.
    return {{"UG", 1},
            {"ISF", QVariant()},
            {"FONGRUPO", QVariant()},
            {"BANCO", "001"},
            {"AGENCIA", "1234"},
            {"DVAGENCIA", "5"},
            {"CONTA_XML", "12345"},
            {"DVCONTA_XML", "6"},
            {"CONTA_TIPO", QVariant()},
            {"FORN_IDENT", "12345678909"},
            {"FORN_TIPO", "1"},
            {"CODRE", "11120200"},
            {"CDCATEC", "3.3.90.39.00"},
            {"CODLO", "000101"},
            {"UO", "0101"},
            {"CDFUNCAO", "04"},
            {"CDSUBFUNCAO", "122"},
            {"CDPROGRAMA", "0001"},
            {"CDPROJATIV", "2001"},
            {"NUMEROATO", "15/2016"},
            {"DECRETO_TIPOALT", "1"},
            {"NDOC", "123"},
            {"ANO_DOC", 2016},
            {"NDOC_TIPO", "1"},
            {"DATA_XML", QDate(2016, 1, 10)},
            {"DTREF", QDate(2016, 1, 31)},
            {"NUMLIQ", 1},
            {"ORDPGSEQ", 1},
            {"VINGRUPO", "001"},
            {"VINCODIGO", "001"},
            {"ORGAORECEBEDOR", "000201"},
            {"ORGAOCONCESSOR", "000301"},
            {"FICHA_DES", 7},
            {"DISCRI", "LINHA"}};
}

// Per Piauí kind: a detail column given another value on a third line, and whether that line
// then forms its own group (up to 2015 / after 2015).
struct Distinct
{
    int tipo;
    const char *column;
    // The value line C gets in that column instead of the base one.
    QVariant value;
    // Used when the year is "2015"; grouped2016 is used for "2016".
    bool grouped2015;
    bool grouped2016;
};

// Only kinds 11, 15 and 16 differ between the years: their line C groups apart in 2016 but merges
// in 2015.
const Distinct kDistinct[] = {
    {1, "FONGRUPO", "7", true, true},
    {2, "CONTA_XML", "99999", true, true},
    {3, "FORN_IDENT", "11144477735", true, true},
    {4, "CODRE", "11120300", true, true},
    {5, "CODRE", "11120300", true, true},
    {6, "CODRE", "11120300", true, true},
    {7, "CDCATEC", "3.3.90.30.00", true, true},
    {8, "NUMEROATO", "16/2016", true, true},
    {9, "NDOC", "124", true, true},
    {10, "DATA_XML", QDate(2016, 1, 11), true, true},
    {11, "NUMLIQ", 2, false, true},
    {12, "ORDPGSEQ", 2, true, true},
    {13, "NDOC_TIPO", "2", true, true},
    {14, "NDOC_TIPO", "2", true, true},
    {15, "NDOC_TIPO", "2", false, true},
    {16, "NDOC_TIPO", "2", false, true},
    {17, "FORN_IDENT", "11144477735", true, true},
    {18, "ORGAORECEBEDOR", "000202", true, true},
    {19, "ORGAOCONCESSOR", "000302", true, true},
    {20, "CODLO", "000102", true, true},
    {21, "ISF", "P", true, true},
};

class FragmentsOnFirebird : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Created once for all tests in the suite from the schema scripts, with fillJournal passed
        // in to add the accounts and journal lines.
        s_suite = test::CreatedDatabase::forSuite(QStringLiteral("suite.fdb"),
                                                  data::SchemaScripts::suite(), fillJournal);
    }
    // Releases the shared database after the suite's last test.
    static void TearDownTestSuite() { s_suite.reset(); }

    static void addAccount(QSqlDatabase &db, const QString &balco, int tipo)
    {
        QSqlQuery q(db);
        // The ESPECIFIC written is "(kind) CONTA", which kEspecific and the layout WHERE read back
        // as "(kind)".
        q.prepare(QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, "
                                 "IDENTIFICADOR_SUP_FINAN) VALUES (?, ?, 'F')"));
        q.addBindValue(balco);
        q.addBindValue(QStringLiteral("(%1) CONTA").arg(tipo));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    static void addLine(QSqlDatabase &db, int seq, const QString &balco, QVariantMap line,
                        double credi, double debit)
    {
        // Static, so SEQUENCIA keeps rising over every line written in the run and no two lines
        // share a value.
        static int sequencia = 0;
        line.insert("SEQUENCIA", ++sequencia);
        line.insert("SEQ_SAGRES", seq);
        line.insert("BALCO", balco);
        line.insert("CREDI", credi);
        line.insert("DEBIT", debit);
        // IE and DATAE are the same on every test line; only the map's detail columns and the
        // amounts vary.
        line.insert("IE", 4);
        line.insert("DATAE", QDate(2016, 1, 10));
        QSqlQuery q(db);
        // keys() and the loop below both walk the QVariantMap in key order, so each ? is bound to
        // its own column's value.
        q.prepare(QStringLiteral("INSERT INTO CONDIA_TCE (%1) VALUES (%2)")
                      .arg(line.keys().join(QLatin1Char(',')),
                           QStringList(line.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        for (const QVariant &value : line)
            q.addBindValue(value);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    // Per kind, entry number = kind: line A as the base, line B equal to A once the absent
    // surplus attribute, resource source and account type take their defaults, line C with
    // the kind's distinguishing column changed.
    static void fillJournal(QSqlDatabase &db)
    {
        // For kind 3: account "200000003", entry 3, lines crediting 10 and 5 and debiting 3.
        for (const Distinct &d : kDistinct) {
            const QString balco = balcoOf(d.tipo);
            addAccount(db, balco, d.tipo);
            addLine(db, d.tipo, balco, baseLine(), 10, 0);
            QVariantMap defaults = baseLine();
            defaults["ISF"] = "F";
            defaults["FONGRUPO"] = "0";
            if (d.tipo == 2) // the only kind that reads an absent account type as "1"
                defaults["CONTA_TIPO"] = "1";
            defaults["DISCRI"] = "OUTRA LINHA";
            addLine(db, d.tipo, balco, defaults, 5, 0);
            QVariantMap other = baseLine();
            other[d.column] = d.value;
            addLine(db, d.tipo, balco, other, 0, 3);
        }
        // The cash account of a bank domicile, with a recorded account type other than "0".
        addAccount(db, QStringLiteral("111110100000000000"), 2);
        QVariantMap cash = baseLine();
        cash["CONTA_TIPO"] = "5";
        addLine(db, 102, QStringLiteral("111110100000000000"), cash, 8, 0);
    }

    static QSqlQuery run(const QString &sql)
    {
        QSqlQuery q(s_suite->db());
        // Forward-only, since results are read once from front to back.
        q.setForwardOnly(true);
        if (!q.exec(sql))
            ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        return q;
    }

    void SetUp() override { ZOLT_REQUIRE_FIREBIRD_TARGET(); }

    // Shared by every test in the suite; null before SetUpTestSuite and after TearDownTestSuite.
    static inline std::unique_ptr<test::CreatedDatabase> s_suite;
};

TEST_F(FragmentsOnFirebird, EveryPiauiKindGroupsItsDetailAsIntended)
{
    for (const char *ano : {"2015", "2016"}) {
        for (const Distinct &d : kDistinct) {
            SCOPED_TRACE(std::string(ano) + " kind " + std::to_string(d.tipo));
            // The "S" result becomes the select list and the "G" result the GROUP BY tail; both
            // must exist for every Piauí kind in both years.
            const QString s = fragment("PI", ano, d.tipo, "S");
            const QString g = fragment("PI", ano, d.tipo, "G");
            ASSERT_FALSE(s.isEmpty() || g.isEmpty());
            QSqlQuery q = run(layoutQuery(d.tipo, d.tipo, s, g));
            QList<double> valores;
            while (q.next())
                valores << q.value(QStringLiteral("VALOR")).toDouble();
            // Sorted so the check does not depend on the order groups come back in. VALOR per line
            // is A 10, B 5, C −3, so separate groups give −3 and 15 and one merged group gives 12.
            std::sort(valores.begin(), valores.end());
            const bool grouped =
                QLatin1String(ano) == QLatin1String("2015") ? d.grouped2015 : d.grouped2016;
            // A and B always form one detail; C is its own only when its column is grouped.
            const QList<double> expected = grouped ? QList<double>{-3, 15} : QList<double>{12};
            EXPECT_EQ(valores, expected);
        }
    }
}

TEST_F(FragmentsOnFirebird, CashAccountTypeIsZeroAndAbsentSurplusTakesThePlanDefault)
{
    QSqlQuery cash =
        run(layoutQuery(2, 102, fragment("PI", "2016", 2, "S"), fragment("PI", "2016", 2, "G")));
    // Entry 102 has one line crediting 8, so VALOR is 8 and the nature is '2', while its recorded
    // CONTA_TIPO "5" must come out as "0".
    ASSERT_TRUE(cash.next());
    // CASE results are CHAR columns, which reach us blank-padded.
    EXPECT_EQ(cash.value(QStringLiteral("CONTA_TIPO")).toString().trimmed(), "0");
    EXPECT_EQ(cash.value(QStringLiteral("TIPONATULANCAMENTO")).toString().trimmed(), "2");

    QSqlQuery bank =
        run(layoutQuery(2, 2, fragment("PI", "2016", 2, "S"), fragment("PI", "2016", 2, "G")));
    // Entry 2 merges line A, with no account type or ISF, and line B, with "1" and "F", so the
    // group shows "1" and "F".
    ASSERT_TRUE(bank.next());
    EXPECT_EQ(bank.value(QStringLiteral("CONTA_TIPO")).toString().trimmed(), "1");
    EXPECT_EQ(bank.value(QStringLiteral("ISF")).toString().trimmed(), "F");
    // VALOR stays the third column, after TIPONATULANCAMENTO and ESPECIFIC, whatever columns the
    // fragment adds.
    EXPECT_EQ(bank.record().indexOf(QStringLiteral("VALOR")), 2);
}

// The other plans are not used by this module's layouts, but their fragments must be valid on
// the same journal: grouped kinds inside the layout query, the others as a plain select.
TEST_F(FragmentsOnFirebird, EveryFragmentOfTheOtherPlansRuns)
{
    const struct
    {
        const char *plano;
        const char *ano;
    } plans[] = {{"RR", "2016"}, {"MT", "2015"}, {"MT", "2016"}, {"SP", "2013"}, {"SP", "2016"},
                 {"BA", "2013"}, {"BA", "2015"}, {"BA", "2016"}, {"PE", "2014"}, {"PE", "2015"},
                 {"AM", "2016"}, {"MG", "2016"}, {"PA", "2016"}, {"PB", "2016"}, {"AC", "2016"},
                 {"RO", "2016"}, {"PR", "2016"}};
    for (const auto &plan : plans) {
        const pcasp::ContaCorrenteTable *table =
            ContaCorrenteFragments::table(plan.plano, plan.ano);
        // Every listed plan and year must have a table; its kinds() drive the inner loop.
        ASSERT_NE(table, nullptr) << plan.plano;
        for (int tipo : table->kinds()) {
            SCOPED_TRACE(std::string(plan.plano) + " " + plan.ano + " kind " +
                         std::to_string(tipo));
            const QString s = fragment(plan.plano, plan.ano, tipo, "S");
            const QString g = fragment(plan.plano, plan.ano, tipo, "G");
            // A kind with no group fragment runs as a plain select over the joined tables; one
            // with a group fragment runs as a layout query on entry 2.
            QSqlQuery q = run(g.isEmpty() ? QStringLiteral("SELECT ") + s + QLatin1Char(' ') + kFrom
                                          : layoutQuery(2, 2, s, g));
            EXPECT_TRUE(q.isActive());
        }
    }
    // The "CE" 2016 kind 1 select fragment is run outside the table loop and must also give an
    // active query.
    QSqlQuery generic = run(QStringLiteral("SELECT ") + fragment("CE", "2016", 1, "S") + kFrom);
    EXPECT_TRUE(generic.isActive());
}

} // namespace
