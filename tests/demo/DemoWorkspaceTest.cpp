/*
 * Checks the demo workspace generator from the data it writes. It verifies that the same year and
 * seed give the same suite data while another seed changes it, that the files and court code lists
 * are there, and that the journal covers every account-detail kind and month. It also checks that
 * no delivery-stopping query finds a row in 2014 or 2016, that each deliberate fault appears
 * exactly once, that summary lines match the counts, and that the plan database holds the state
 * rules. workspace() makes each (year, seed, copy) once per run, four of them on parallel threads,
 * and Suite opens a workspace's suite database for counting queries and a table digest.
 */
#include "demo/DemoWorkspace.h"
#include "data/FirebirdConnection.h"
#include "support/TempDir.h"
#include "util/CpfCnpj.h"
#include "util/DataPacket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <future>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace zolt;

namespace {

// One made workspace: the temporary directory that holds it, the options it was made with, and the
// summary lines DemoWorkspace::create returned.
struct Workspace
{
    // Held by pointer so a default-constructed Workspace has a null dir, which workspace() reads
    // as "not made yet".
    std::unique_ptr<test::TempDir> dir;
    demo::DemoOptions options;
    QStringList summary;
};

using Key = std::tuple<int, quint64, int>; // year, seed, copy

// Sets up a new temporary directory with the workspace under "demo" and the key's year and seed.
// The copy element is not passed on, so copies 0 and 1 of a key share their options and differ
// only in their directory.
void make(Workspace &w, const Key &key)
{
    w.dir = std::make_unique<test::TempDir>();
    w.options.dir = w.dir->filePath(QStringLiteral("demo"));
    w.options.year = std::get<0>(key);
    w.options.seed = std::get<1>(key);
    w.summary = demo::DemoWorkspace::create(w.options);
}

// Workspaces are costly to make, so each one (year, seed, copy) is made once for the suite, and
// the ones the tests use are made side by side at the first call.
const Workspace &workspace(int year, quint64 seed, int copy = 0)
{
    // Built on the first call only. All four keys are inserted before any job starts, so the map
    // stops changing and each thread writes only to its own element through a reference. Every job
    // is joined before the map is returned.
    static std::map<Key, Workspace> made = [] {
        std::map<Key, Workspace> all;
        for (const Key &key : {Key{2016, 1, 0}, Key{2016, 1, 1}, Key{2016, 2, 0}, Key{2014, 1, 0}})
            all[key];
        std::vector<std::future<void>> jobs;
        for (auto &[key, w] : all)
            jobs.push_back(std::async(std::launch::async, [&w = w, key = key] { make(w, key); }));
        for (std::future<void> &job : jobs)
            job.get();
        return all;
    }();
    // A key outside the four made at start is default-inserted here and made on this thread, since
    // its dir is still null.
    Workspace &w = made[{year, seed, copy}];
    if (!w.dir)
        make(w, {year, seed, copy});
    return w;
}

class Suite
{
public:
    // Opens the workspace's embedded suite database with default credentials; the connection lives
    // as long as the Suite.
    explicit Suite(const Workspace &w)
        : m_connection(
              data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(w.options)),
              data::Credentials())
    {
        m_connection.open();
    }
    // Returns the first column of the first row. A failed query or an empty result is recorded as
    // a test failure rather than thrown, and the test goes on.
    qint64 number(const QString &sql) const
    {
        QSqlQuery query(m_connection.database());
        if (!query.exec(sql) || !query.next())
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query.value(0).toLongLong();
    }
    // Returns the executed query positioned before its first row; a failed exec is recorded with
    // its SQL and error text.
    QSqlQuery query(const QString &sql) const
    {
        QSqlQuery query(m_connection.database());
        if (!query.exec(sql))
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }
    // SHA-256 over every row of each table in turn. Rows are ordered by all column positions, so
    // the digest does not depend on the order the database returns rows. Every value is turned to
    // text followed by '|'. For a three-column table T the query is "SELECT * FROM T ORDER BY
    // 1,2,3".
    QByteArray digest(const QStringList &tables) const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &table : tables) {
            // The column count comes from the table's record, so the ORDER BY list and the value
            // loop cover exactly its columns.
            const int columns = m_connection.database().record(table).count();
            QStringList order;
            for (int i = 1; i <= columns; ++i)
                order << QString::number(i);
            QSqlQuery rows =
                query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order.join(',')));
            while (rows.next())
                for (int i = 0; i < columns; ++i)
                    hash.addData(rows.value(i).toString().toUtf8() + '|');
        }
        return hash.result();
    }

private:
    data::FirebirdConnection m_connection;
};

// The tables whose combined digest must match for equal seeds and differ between seeds.
const QStringList demoTables = {"CADCLI",
                                "TABEMPRESA",
                                "TABUNIDADE",
                                "TABPROJATIV",
                                "DESFOR",
                                "DESCON",
                                "DESDIS",
                                "DESORC",
                                "RECDIS",
                                "DESPES",
                                "DESSUB",
                                "ORDPAG",
                                "SUBORD",
                                "RATEIO_PAGAMENTO",
                                "RECEIT",
                                "ORDCAI",
                                "CADDECRETO",
                                "DESALD",
                                "TCEPI_AGENTEPOLITICO",
                                "TCEPI_GESTOR",
                                "TCEPI_ORDENADOR",
                                "CONPLA_TCE",
                                "CONDIA_TCE"};

TEST(DemoWorkspace, IsTheSameForASeedAndChangesWithIt)
{
    // Copy 1 is a separate workspace made from the same year and seed, so equal digests show two
    // separate runs wrote the same rows, not one database read twice.
    const QByteArray first = Suite(workspace(2016, 1)).digest(demoTables);
    EXPECT_EQ(Suite(workspace(2016, 1, 1)).digest(demoTables), first);
    EXPECT_NE(Suite(workspace(2016, 2)).digest(demoTables), first);
}

TEST(DemoWorkspace, HoldsTheFilesOfAWorkspace)
{
    const Workspace &w = workspace(2016, 1);
    const QDir dir(w.options.dir);
    for (const char *file : {"ZOLT.INI", "ARQ2016/ZOLT2016.FDB", "TABDEF/TCE_PCASP.FDB"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(file)))) << file;
    // The court's code lists hold every code the demo uses.
    const Suite suite(w);
    // Per court list: the file under TABDEF, the column holding its codes, and a query for the
    // codes the demo data uses from that list.
    const struct
    {
        const char *file;
        const char *field;
        const char *sql;
    } lists[] = {
        {"TCEPI_FONTE_RECURSO_2014.XML", "CODIGO", "SELECT DISTINCT FONGRUPO FROM DESDIS"},
        {"TCEPI_CODIGO_APLICACAO_2014.XML", "CODIGO", "SELECT DISTINCT VINGRUPO FROM DESPES"},
        {"TCEPI_RECEITAORC_2015.XML", "CODIGO",
         "SELECT DISTINCT COD_TCE FROM RECDIS WHERE EXTRA = 'N'"},
        {"TCEPI_SUBELEMDESP_2014.XML", "CODIGO",
         "SELECT DISTINCT ELEMENTO || SUBSTRING(COD_TCE FROM 11 FOR 3) FROM TABCATEC"},
    };
    for (const auto &list : lists) {
        const util::DataPacket packet =
            util::DataPacket::load(dir.filePath(QStringLiteral("TABDEF/") + list.file));
        // fieldIndex must be non-negative, so a list without a DESCRICAO column stops the test
        // here.
        ASSERT_GE(packet.fieldIndex(QStringLiteral("DESCRICAO")), 0) << list.file;
        QStringList codes;
        for (qsizetype row = 0; row < packet.rows.size(); ++row)
            codes << packet.value(int(row), QString::fromLatin1(list.field)).toString();
        QSqlQuery used = suite.query(QString::fromLatin1(list.sql));
        int count = 0;
        while (used.next()) {
            ++count;
            EXPECT_TRUE(codes.contains(used.value(0).toString()))
                << list.file << " lacks " << used.value(0).toString().toStdString();
        }
        // At least one code must be used per list, so an empty query cannot pass the containment
        // check vacuously.
        EXPECT_GT(count, 0) << list.sql;
    }
}

TEST(DemoWorkspace, CoversEveryAccountDetailKindInPlanAndJournal)
{
    const Suite suite(workspace(2016, 1));
    // The kind is the first four characters of ESPECIFIC, trimmed; "(3) ..." gives "(3)",
    // "(21)..." gives "(21)".
    const QString kind = QStringLiteral("TRIM(SUBSTRING(P.ESPECIFIC FROM 1 FOR 4))");
    QSqlQuery plan = suite.query(QStringLiteral("SELECT DISTINCT %1 FROM CONPLA_TCE P").arg(kind));
    QSqlQuery used = suite.query(
        QStringLiteral(
            "SELECT DISTINCT %1 FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO")
            .arg(kind));
    QStringList inPlan, inJournal;
    while (plan.next())
        inPlan << plan.value(0).toString();
    while (used.next())
        inJournal << used.value(0).toString();
    // Every kind from (0) to (21), 22 in all, must be in the plan and used by at least one journal
    // line.
    for (int k = 0; k <= 21; ++k) {
        EXPECT_TRUE(inPlan.contains(QStringLiteral("(%1)").arg(k))) << k;
        EXPECT_TRUE(inJournal.contains(QStringLiteral("(%1)").arg(k))) << k;
    }
    // The journal must have lines dated in all 12 months.
    EXPECT_EQ(suite.number("SELECT COUNT(DISTINCT EXTRACT(MONTH FROM DATAE)) FROM CONDIA_TCE"), 12);
}

// The consistency that the delivery's stopping checks demand, as queries that count the rows
// breaking it; each must find none, in a year before and after the 2015 rule changes.
class DemoChecks : public testing::TestWithParam<int>
{
};

TEST_P(DemoChecks, NothingStopsADelivery)
{
    // Seed 1 of the parameter year; both 2014 and 2016 are among the workspaces made in advance.
    const Suite suite(workspace(GetParam(), 1));
    const QString year = QString::number(GetParam());
    // Each query counts rows breaking one rule, so each must return 0; the year parameter fills
    // the date and year literals. The two IIF(COUNT(*) = 0, 1, 0) queries turn a missing row into
    // 1, so "nothing found" also shows as a nonzero count. The cash-account class expected is '1'
    // up to 2014 and '0' after.
    const std::pair<const char *, QString> violations[] = {
        {"entry not balanced", "SELECT COUNT(*) FROM (SELECT SEQ_SAGRES FROM CONDIA_TCE GROUP BY "
                               "SEQ_SAGRES HAVING SUM(DEBIT) <> SUM(CREDI))"},
        {"month not balanced",
         "SELECT COUNT(*) FROM (SELECT EXTRACT(MONTH FROM DATAE) M, IE / 32 K "
         "FROM CONDIA_TCE GROUP BY 1, 2 HAVING SUM(DEBIT) <> SUM(CREDI))"},
        {"line without entry number", "SELECT COUNT(*) FROM CONDIA_TCE WHERE SEQ_SAGRES IS NULL"},
        {"account outside the plan", "SELECT COUNT(*) FROM CONDIA_TCE C WHERE NOT EXISTS "
                                     "(SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = C.BALCO)"},
        {"old version", "SELECT COUNT(*) FROM VERSAO WHERE NROSCRIPT < 7211"},
        {"two authorizers at a commitment",
         "SELECT COUNT(*) FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA WHERE A.VADEM > 0 "
         "AND (SELECT COUNT(*) FROM TCEPI_ORDENADOR Z JOIN TCEPI_AGENTEPOLITICO G ON G.CODIGO = "
         "Z.CODIGO_AG WHERE Z.UNIDADE = B.CODLO AND A.DATAE BETWEEN Z.DTINI AND Z.DTFIM) > 1"},
        {"payment order without apportionment",
         "SELECT COUNT(*) FROM ORDPAG O WHERE NOT EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R "
         "WHERE R.ORDPG = O.ORDPG AND R.ID IS NOT NULL)"},
        {"apportionment differs from payments",
         "SELECT COUNT(*) FROM (SELECT PKEMP, EXTRACT(MONTH FROM DTLAN) M, SUM(VALOR) S FROM "
         "RATEIO_PAGAMENTO WHERE ITEM <> '99999' GROUP BY 1, 2) X WHERE X.S <> (SELECT "
         "SUM(VAPAG) FROM DESSUB A WHERE A.PKEMP = X.PKEMP AND EXTRACT(MONTH FROM A.DTPAG) = X.M)"},
        {"several cheques in a payment order",
         "SELECT COUNT(*) FROM (SELECT ORDPG, PKEMP, NUMSUB FROM RATEIO_PAGAMENTO WHERE CHEQN <> "
         "'DESCONTO' GROUP BY 1, 2, 3 HAVING COUNT(*) > 1)"},
        {"journal ends before December",
         "SELECT COUNT(*) FROM (SELECT MAX(DATAE) D FROM CONDIA_TCE) WHERE D <> '31.12." + year +
             "'"},
        {"carried-over payable of this year",
         "SELECT COUNT(*) FROM DESPES A JOIN DESDIS D ON D.FICHA = A.FICHA WHERE D.BALCO LIKE "
         "'3211%' AND A.VADEM > 0 AND EXTRACT(YEAR FROM A.DATAE) = " +
             year},
        {"no entity related to the court",
         "SELECT IIF(COUNT(*) = 0, 1, 0) FROM TABEMPRESA WHERE CODAUDESP <> 0 AND CODLO_TCE <> 0"},
        {"budget not balanced by source",
         "SELECT COUNT(*) FROM (SELECT E.CODAUDESP, C.FONGRUPO, SUM(IIF(C.BALCO LIKE '5211%', "
         "C.DEBIT - C.CREDI, 0)) R, SUM(IIF(C.BALCO LIKE '5221%', C.DEBIT - C.CREDI, 0)) D FROM "
         "CONDIA_TCE C JOIN TABEMPRESA E ON E.EMPRESA = C.UG WHERE C.IE = 2 GROUP BY 1, 2) "
         "WHERE R <> D"},
        {"no closing entries", "SELECT IIF(COUNT(*) = 0, 1, 0) FROM CONDIA_TCE WHERE IE IN (33, "
                               "34) AND DATAE = '31.12." +
                                   year + "'"},
        // The amount of one dotation differs on purpose (a deliberate fault, counted below).
        {"budget and execution differ",
         "SELECT COUNT(*) FROM DESDIS D LEFT JOIN DESORC O ON O.FICHA = D.FICHA WHERE (D.DOTAC > "
         "0 AND O.FICHA IS NULL) OR O.FUNCAO <> D.FUNCAO OR O.SUBFUNCAO <> D.SUBFUNCAO OR "
         "O.PROGRAMA <> D.PROGRAMA OR O.PROJATIV <> D.PROJATIV OR O.FONGRUPO <> D.FONGRUPO OR "
         "SUBSTRING(O.CATEC FROM 1 FOR 9) <> SUBSTRING(D.CATEC FROM 1 FOR 9)"},
        {"opening payable without its commitment",
         "SELECT COUNT(*) FROM (SELECT DISTINCT UG, CODLO, ANO_DOC, NDOC FROM CONDIA_TCE WHERE "
         "CODLO IS NOT NULL AND IE = 1 AND (BALCO LIKE '53%' OR BALCO LIKE '63%')) C WHERE NOT "
         "EXISTS (SELECT 1 FROM DESPES A JOIN DESDIS D ON D.FICHA = A.FICHA WHERE D.BALCO LIKE "
         "'3211%' AND D.EMPRESA = C.UG AND A.ANO_RESTO = C.ANO_DOC AND A.NEMPG = C.NDOC AND "
         "A.CODLO_ANT = C.CODLO)"},
        {"unit under two entities",
         "SELECT COUNT(*) FROM (SELECT U, COUNT(DISTINCT E) N FROM (SELECT T.CODLO U, D.EMPRESA E "
         "FROM TABUNIDADE T JOIN DESDIS D ON D.CODLO = T.CODLO WHERE D.EXTRA = 'N' UNION SELECT "
         "P.CODLO_ANT, D.EMPRESA FROM DESPES P JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT LEFT "
         "JOIN DESDIS D ON D.FICHA = P.FICHA) GROUP BY 1 HAVING COUNT(DISTINCT E) > 1)"},
        {"category without court code",
         "SELECT COUNT(*) FROM TABCATEC T WHERE COALESCE(T.COD_TCE, '') = '' AND EXISTS (SELECT 1 "
         "FROM DESPES P WHERE P.CATEC = T.CATEC OR P.CATEC_ANT = T.CATEC)"},
        {"cash account of a wrong class",
         "SELECT COUNT(*) FROM DESCON WHERE BALCO_TCE LIKE '111110100%' AND CLASSPI <> '" +
             QString(GetParam() <= 2014 ? "1" : "0") + "'"},
        {"opening bank type differs from the account's",
         "SELECT COUNT(*) FROM CONDIA_TCE C WHERE C.IE = 1 AND C.BANCO IS NOT NULL AND NOT EXISTS "
         "(SELECT 1 FROM DESCON D WHERE D.EMPRESA = C.UG AND D.BANCO = C.BANCO AND "
         "TRIM(D.CLASSPI) = COALESCE(C.CONTA_TIPO, '1'))"},
    };
    // The rule's name goes with a failure, so a nonzero count shows which check broke.
    for (const auto &[name, sql] : violations)
        EXPECT_EQ(suite.number(sql), 0) << name;
    // Each of the three tables must hold at least one row.
    for (const char *table : {"TCEPI_AGENTEPOLITICO", "TCEPI_ORDENADOR", "TCEPI_GESTOR"})
        EXPECT_GT(suite.number(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << table;
    // Payables left open at the end of the year feed the next year's carried-over documents.
    EXPECT_GT(suite.number("SELECT COUNT(*) FROM CALCULA_APAGAR('31.12." + year + "')"), 0);
}

// Runs NothingStopsADelivery once for 2014 and once for 2016.
INSTANTIATE_TEST_SUITE_P(Years, DemoChecks, testing::Values(2014, 2016));

TEST(DemoWorkspace, CarriesTheDeliberateFaultsItReports)
{
    const Workspace &w = workspace(2016, 1);
    const Suite suite(w);
    int invalidDocuments = 0;
    QSqlQuery suppliers = suite.query("SELECT INSMF FROM DESFOR WHERE INSMF <> ''");
    // A 14-character INSMF is checked as a CPF, any other length as a CNPJ; exactly two must fail.
    while (suppliers.next()) {
        const QString insmf = suppliers.value(0).toString();
        const bool valid = insmf.size() == 14 ? util::CpfCnpj::isValidCpf(insmf)
                                              : util::CpfCnpj::isValidCnpj(insmf);
        invalidDocuments += valid ? 0 : 1;
    }
    EXPECT_EQ(invalidDocuments, 2);
    // Each fault query must count exactly 1. The two COUNT(DISTINCT ...) queries count dates or
    // units rather than rows, so all offending lines must share one date or one unit. The dotation
    // query compares DOTAC, which "budget and execution differ" in DemoChecks leaves out.
    const std::pair<const char *, const char *> faults[] = {
        {"short supplier name used in January",
         "SELECT COUNT(*) FROM DESFOR F WHERE CHAR_LENGTH(TRIM(F.NOME)) < 10 AND EXISTS (SELECT 1 "
         "FROM DESPES P WHERE P.CODIF = F.CODIF AND EXTRACT(MONTH FROM P.DATAE) = 1)"},
        {"entity that is no supplier", "SELECT COUNT(*) FROM TABEMPRESA E WHERE NOT EXISTS "
                                       "(SELECT 1 FROM DESFOR F WHERE F.INSMF = E.CGC)"},
        {"agent of kind 6", "SELECT COUNT(*) FROM TCEPI_AGENTEPOLITICO WHERE TIPO = '6'"},
        {"decree without publication", "SELECT COUNT(*) FROM CADDECRETO WHERE DATAPUB IS NULL"},
        {"bank account with a short title",
         "SELECT COUNT(*) FROM DESCON WHERE CHAR_LENGTH(RECUR) < 5"},
        {"creditor line without creditor",
         "SELECT COUNT(DISTINCT C.DATAE) FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = "
         "C.BALCO WHERE P.ESPECIFIC STARTING WITH '(3)' AND C.FORN_IDENT IS NULL"},
        {"unit with commitments and no authorizer",
         "SELECT COUNT(DISTINCT D.CODLO) FROM DESPES A JOIN DESDIS D ON D.FICHA = A.FICHA WHERE "
         "D.EXTRA = 'N' AND NOT EXISTS (SELECT 1 FROM TCEPI_ORDENADOR O WHERE O.UNIDADE = "
         "D.CODLO)"},
        {"payable of an extinct unit",
         "SELECT COUNT(*) FROM DESPES P WHERE P.CODLO_ANT IS NOT NULL AND NOT EXISTS (SELECT 1 "
         "FROM TABUNIDADE T WHERE T.CODLO = P.CODLO_ANT)"},
        {"dotation whose budget differs",
         "SELECT COUNT(*) FROM DESDIS D JOIN DESORC O ON O.FICHA = D.FICHA WHERE D.DOTAC <> "
         "O.DOTAC"},
    };
    for (const auto &[name, sql] : faults)
        EXPECT_EQ(suite.number(QString::fromLatin1(sql)), 1) << name;
    // The summary must carry eleven lines with this marker, the nine queries above plus the two
    // invalid documents.
    EXPECT_EQ(w.summary.filter(QStringLiteral("falha proposital: ")).size(), 11);
}

TEST(DemoWorkspace, SummaryCountsWhatWasWritten)
{
    const Workspace &w = workspace(2016, 1);
    const Suite suite(w);
    // Each label followed by the counted number must be a whole summary line; with 350
    // commitments, "empenhos: 350" must be present.
    const std::pair<const char *, const char *> lines[] = {
        {"linhas do diário: ", "SELECT COUNT(*) FROM CONDIA_TCE"},
        {"lançamentos do diário: ", "SELECT COUNT(DISTINCT SEQ_SAGRES) FROM CONDIA_TCE"},
        {"empenhos: ", "SELECT COUNT(*) FROM DESPES"},
        {"fornecedores: ", "SELECT COUNT(*) FROM DESFOR"},
        {"entidades: ", "SELECT COUNT(*) FROM TABEMPRESA"},
    };
    for (const auto &[label, sql] : lines)
        EXPECT_TRUE(w.summary.contains(QString::fromUtf8(label) +
                                       QString::number(suite.number(QString::fromLatin1(sql)))))
            << label;
    EXPECT_TRUE(w.summary.contains(QStringLiteral("município: SÃO JOÃO DO PIAUÍ")));
    // A small town: about two thousand journal lines a month.
    const qint64 perMonth = suite.number("SELECT COUNT(*) FROM CONDIA_TCE") / 12;
    EXPECT_GT(perMonth, 1500);
    EXPECT_LT(perMonth, 2500);
    // Four entities carry the town's name.
    EXPECT_EQ(suite.number("SELECT COUNT(*) FROM TABEMPRESA WHERE NOME CONTAINING 'SÃO JOÃO DO "
                           "PIAUÍ'"),
              4);
}

TEST(DemoWorkspace, PlanDatabaseHoldsTheStateRules)
{
    const Workspace &w = workspace(2016, 1);
    // The plan database is a separate file from the suite database and gets its own connection
    // here.
    data::FirebirdConnection plan(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::planDatabaseFile(w.options)),
        data::Credentials());
    plan.open();
    // Each query paired with the count it must return: 27 rows in ESTADOS_PCASP, three PI years in
    // TABCATEC and in tabreceita, and single PI rows for a given category and revenue code.
    const std::pair<const char *, int> counts[] = {
        {"SELECT COUNT(*) FROM ESTADOS_PCASP", 27},
        {"SELECT COUNT(DISTINCT ANO) FROM TABCATEC WHERE UF = 'PI'", 3},
        {"SELECT COUNT(DISTINCT ANO) FROM tabreceita WHERE uf = 'PI'", 3},
        {"SELECT COUNT(*) FROM ESTADOS_PCASP WHERE uf = 'PI' AND UTILIZA_PLANO_PADRAO = 'N' "
         "AND exerc_inicial = '2014'",
         1},
        {"SELECT COUNT(*) FROM TABCATEC WHERE CATEC = '3390390000' AND uf = 'PI' AND ano = '2016'",
         1},
        {"SELECT COUNT(*) FROM tabreceita WHERE codre = '11120200' AND uf = 'PI' AND ano = '2015'",
         1},
    };
    for (const auto &[sql, expected] : counts) {
        QSqlQuery query(plan.database());
        // ASSERT stops the test at the first query that fails or yields no row.
        ASSERT_TRUE(query.exec(QString::fromLatin1(sql)) && query.next()) << sql;
        EXPECT_EQ(query.value(0).toInt(), expected) << sql;
    }
    // For each of 2013 to 2015, GRUPO must hold PI rows for event '8.13-22' on accounts starting
    // with 2.
    for (const char *year : {"2013", "2014", "2015"}) {
        QSqlQuery query(plan.database());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM GRUPO WHERE EVENTO = '8.13-22' AND CONTA "
                                  "LIKE '2%' AND ANO = '%1' AND UF = 'PI'")
                       .arg(year));
        ASSERT_TRUE(query.next());
        EXPECT_GT(query.value(0).toInt(), 0) << year;
    }
}

} // namespace
