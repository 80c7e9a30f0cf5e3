#include "data/SchemaScripts.h"
#include "sagres/RunContext.h"
#include "sagres/documents/Ordenador.h"
#include "sagres/documents/TermQueries.h"
#include "sagres/documents/UnidadeOrcamentaria.h"
#include "sagres/documents/UnidadeOrcamentaria2015.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"
#include "support/QStringPrinter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace zolt;
using namespace zolt::sagres;
using test::CreatedDatabase;

namespace {

// The units of the payables are read once by the run and bound into the layouts' statements;
// each layout must return exactly the rows it returned when it called the procedure itself.
class PayableUnits : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_suite =
            CreatedDatabase::forSuite(QStringLiteral("ZOLT2016.FDB"), data::SchemaScripts::suite());
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        db().db().transaction();
        insertPayables();
    }

    void TearDown() override
    {
        if (s_suite)
            db().db().rollback();
    }

    static CreatedDatabase &db() { return *s_suite; }

    /* Allocations 1 (plan 3311, entity 1), 2 and 3 (plan 3211, entities 1 and 2), unit A budgeted;
       entity 2 is not registered, so the units of allocation 3 are sent through the payables.
       Commitments, by carried-over unit:
         B  2015, 300 on allocation 2, open all 2016
         B  2015, 100 on allocation 3, open all 2016 (the same unit twice)
         C  2015, 500 on allocation 2, paid whole on 10.03.2016
         D  2015, 200 on allocation 3, annulled whole (-200) on 20.01.2016
         E  2015, -50 on allocation 2: a negative amount is never payable
         F  2016, 400 on allocation 3 on 15.06.2016, open from then on
         G  2015, 700 on allocation 1 (not plan 3211), open all 2016
         H  2015, 90 on allocation 2, not a registered unit, open all 2016
         '' 2015, 80 on allocation 2, no unit */
    static void insertPayables()
    {
        QStringList sql = {
            "INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('A', 'UNIDADE A', "
            "'01.01.2016')",
            "INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('B', 'UNIDADE B', "
            "'10.06.2016')",
            "INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('C', 'UNIDADE C', "
            "'01.01.2016')",
            "INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('D', NULL, '01.01.2016')",
            "INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('F', 'UNIDADE F', "
            "'01.12.2016')",
            "INSERT INTO TABUNIDADE (CODLO, NOME, DT_INSERIR) VALUES ('G', 'UNIDADE G', "
            "'01.06.2016')",
            "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO) VALUES (1, 1, 'N', '3311', "
            "'A')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 'S', '3211', "
            "'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (3, 2, 'S', '32110', "
            "'S')",
        };
        const struct
        {
            int key;
            int allocation;
            const char *date;
            const char *amount;
            const char *unit;
        } commitments[] = {
            {10, 2, "10.06.2015", "300", "B"}, {11, 3, "11.06.2015", "100", "B"},
            {12, 2, "12.06.2015", "500", "C"}, {13, 3, "13.06.2015", "200", "D"},
            {14, 2, "14.06.2015", "-50", "E"}, {15, 3, "15.06.2016", "400", "F"},
            {16, 1, "16.06.2015", "700", "G"}, {17, 2, "17.06.2015", "90", "H"},
            {18, 2, "18.06.2015", "80", ""},
        };
        for (const auto &c : commitments) {
            sql << QStringLiteral(
                       "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODLO_ANT)"
                       " VALUES (%1, %2, '%1', '%3', %4, '%5')")
                       .arg(c.key)
                       .arg(c.allocation)
                       .arg(QLatin1String(c.date), QLatin1String(c.amount), QLatin1String(c.unit));
        }
        sql << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PKEMPA)"
                              " VALUES (19, 3, '13', '20.01.2016', -200, 13)")
            << QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VALIQ, DTPAG, VAPAG)"
                              " VALUES (12, 1, '01.03.2016', 500, '10.03.2016', 500)");
        db().exec(sql);
    }

    static QStringList rows(const LayoutQuery &query)
    {
        QSqlQuery q(db().db());
        q.setForwardOnly(true);
        if (!q.prepare(query.sql))
            throw std::runtime_error(q.lastError().text().toStdString());
        for (const QVariant &value : query.values)
            q.addBindValue(value);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
        QStringList out;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("null")
                                               : q.value(i).toString().trimmed());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    static void setMonth(RunContext &run, int month)
    {
        run.exerciseYear = QStringLiteral("2016");
        run.period = *Period::of(month, 2016);
    }

    static std::unique_ptr<CreatedDatabase> s_suite;
};

std::unique_ptr<CreatedDatabase> PayableUnits::s_suite;

// The payables' branch as each layout wrote it when it called the procedure itself.
QString procedureBranch(const RunContext &run, const QString &columns, const QString &managers)
{
    return QStringLiteral(" UNION SELECT P.CODLO_ANT AS UNIDADE,") + columns +
           QStringLiteral("FROM CALCULA_APAGAR(") + run.period.sqlFrom() +
           QStringLiteral(") C JOIN DESDIS D ON D.FICHA = C.FICHA JOIN DESPES P ON P.PKEMP ="
                          " C.PKEMP LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                          " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA") +
           managers +
           QStringLiteral(" WHERE D.BALCO LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT IS NOT"
                          " NULL AND P.CODLO_ANT <> ''");
}

} // namespace

TEST_F(PayableUnits, TheRunReadsTheUnitsOfThePayablesOpenAtTheStartOfTheMonth)
{
    const struct
    {
        int month;
        QStringList units;
    } cases[] = {
        {1, {"B", "C", "D", "H"}},
        {4, {"B", "H"}},
        {7, {"B", "F", "H"}},
        {12, {"B", "F", "H"}},
    };
    for (const auto &c : cases) {
        RunContext run;
        setMonth(run, c.month);
        EXPECT_EQ(db().rows(terms::payableUnitsQuery(run)), c.units) << c.month;
    }
}

// The units layouts and the authorizers' statement, with the units bound, against the same
// statements calling the procedure, in January (no insertion filter), a month where a unit
// with payables is inserted, and December.
TEST_F(PayableUnits, LayoutsReturnTheRowsOfTheStatementsThatCalledTheProcedure)
{
    db().exec({QStringLiteral("INSERT INTO TCEPI_AGENTEPOLITICO (CODIGO, CPF, NOME)"
                              " VALUES (1, '52998224725', 'AGENTE')"),
               QStringLiteral("INSERT INTO TCEPI_ORDENADOR (CODIGO, UNIDADE, CODIGO_AG, DTINI,"
                              " DTFIM) VALUES (1, 'F', 1, '01.07.2016', '31.12.2016')"),
               QStringLiteral("INSERT INTO TCEPI_ORDENADOR (CODIGO, UNIDADE, CODIGO_AG, DTINI,"
                              " DTFIM) VALUES (2, 'G', 1, '02.07.2016', '31.12.2016')"),
               QStringLiteral("INSERT INTO TCEPI_GESTOR (CODIGO, UNIDADE, CODIGO_AG, DTINI)"
                              " VALUES (1, 'B', 1, '01.01.2016')")});
    const QString columns =
        QStringLiteral(" CAST(SUBSTRING(COALESCE(T.NOME,'') FROM 1 FOR 60) AS VARCHAR(60)) AS NOME,"
                       " CAST(SUBSTRING(COALESCE(A.CPF,'') FROM 1 FOR 15) AS VARCHAR(15)) AS CPF,"
                       " G.DTINI AS DATAGESTOR ");
    const QString managers = QStringLiteral(" LEFT JOIN TCEPI_GESTOR G ON G.UNIDADE = T.CODLO"
                                            " LEFT JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO ="
                                            " G.CODIGO_AG");
    const QString name = QStringLiteral(" CAST(SUBSTRING(COALESCE(T.NOME,'UNIDADE ORÇAMENTARIA')"
                                        " FROM 1 FOR 60) AS VARCHAR(60)) AS NOME ");
    for (int month : {1, 6, 12}) {
        RunContext run;
        setMonth(run, month);
        const QString insertion =
            month == 1 ? QString()
                       : QStringLiteral(" AND (T.DT_INSERIR >= %1 AND T.DT_INSERIR<= %2)")
                             .arg(run.period.sqlFrom(), run.period.sqlTo());
        // Without units bound, each statement is the procedure's branch short.
        const LayoutQuery units = *UnidadeOrcamentaria().query(run);
        const LayoutQuery units2015 = *UnidadeOrcamentaria2015().query(run);
        const QStringList before =
            rows({units.sql + procedureBranch(run, columns, managers) + insertion, units.values});
        const QStringList before2015 =
            rows({units2015.sql + procedureBranch(run, name, QString()) + insertion, {}});
        QVariantList none;
        const QStringList unitsBefore = rows(
            {terms::unitsSent(run, none) +
                 QStringLiteral(
                     " UNION SELECT DISTINCT P.CODLO_ANT AS UNIDADE FROM CALCULA_APAGAR(") +
                 run.period.sqlFrom() +
                 QStringLiteral(") C JOIN DESDIS D ON D.FICHA = C.FICHA JOIN DESPES P ON P.PKEMP ="
                                " C.PKEMP LEFT JOIN TABUNIDADE T ON T.CODLO = P.CODLO_ANT"
                                " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE D.BALCO"
                                " LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT IS NOT NULL"
                                " AND P.CODLO_ANT <> ''"),
             {}});
        for (const QString &unit : db().rows(terms::payableUnitsQuery(run)))
            run.payableUnits << unit;
        EXPECT_EQ(rows(*UnidadeOrcamentaria().query(run)), before) << month;
        EXPECT_EQ(rows(*UnidadeOrcamentaria2015().query(run)), before2015) << month;
        QVariantList values;
        const QString unitsSent = terms::unitsSent(run, values);
        EXPECT_EQ(rows({unitsSent, values}), unitsBefore) << month;
        EXPECT_FALSE(before.isEmpty()) << month;
    }
    // The authorizers' statement binds the units once for each of its two parts; F is sent
    // through its payable alone.
    RunContext july;
    setMonth(july, 7);
    const QStringList without = rows(*Ordenador().query(july));
    for (const QString &unit : db().rows(terms::payableUnitsQuery(july)))
        july.payableUnits << unit;
    EXPECT_EQ(rows(*Ordenador().query(july)),
              QStringList({"F|52998224725|2016-07-01|1", "G|52998224725|2016-07-02|1"}));
    EXPECT_EQ(without, QStringList({"G|52998224725|2016-07-02|1"}));
}
