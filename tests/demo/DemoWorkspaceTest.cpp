#include "data/FirebirdConnection.h"
#include "demo/DemoWorkspace.h"
#include "support/TempDir.h"
#include "util/CpfCnpj.h"
#include "util/DataPacket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <memory>

#include <gtest/gtest.h>

using namespace zolt;

namespace {

struct Workspace
{
    std::unique_ptr<test::TempDir> dir;
    demo::DemoOptions options;
    QStringList summary;
};

// Workspaces are costly to make, so each one (year, seed) is made once for the whole suite.
const Workspace &workspace(int year, quint64 seed)
{
    static std::map<std::pair<int, quint64>, Workspace> made;
    Workspace &w = made[{year, seed}];
    if (!w.dir) {
        w.dir = std::make_unique<test::TempDir>();
        w.options.dir = w.dir->filePath(QStringLiteral("demo"));
        w.options.year = year;
        w.options.seed = seed;
        w.summary = demo::DemoWorkspace::create(w.options);
    }
    return w;
}

class Suite
{
public:
    explicit Suite(const Workspace &w)
        : m_connection(data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(w.options)),
                       data::Credentials())
    {
        m_connection.open();
    }
    qint64 number(const QString &sql) const
    {
        QSqlQuery query(m_connection.database());
        if (!query.exec(sql) || !query.next())
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query.value(0).toLongLong();
    }
    QSqlQuery query(const QString &sql) const
    {
        QSqlQuery query(m_connection.database());
        if (!query.exec(sql))
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }
    QByteArray digest(const QStringList &tables) const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &table : tables) {
            const int columns = m_connection.database().record(table).count();
            QStringList order;
            for (int i = 1; i <= columns; ++i)
                order << QString::number(i);
            QSqlQuery rows = query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order.join(',')));
            while (rows.next())
                for (int i = 0; i < columns; ++i)
                    hash.addData(rows.value(i).toString().toUtf8() + '|');
        }
        return hash.result();
    }

private:
    data::FirebirdConnection m_connection;
};

const QStringList demoTables = {
    "CADCLI", "TABEMPRESA", "TABUNIDADE", "TABPROJATIV", "DESFOR", "DESCON", "DESDIS", "DESORC",
    "RECDIS", "DESPES", "DESSUB", "ORDPAG", "SUBORD", "RATEIO_PAGAMENTO", "RECEIT", "ORDCAI",
    "CADDECRETO", "DESALD", "TCEPI_AGENTEPOLITICO", "TCEPI_GESTOR", "TCEPI_ORDENADOR",
    "CONPLA_TCE", "CONDIA_TCE"};

TEST(DemoWorkspace, IsTheSameForASeedAndChangesWithIt)
{
    const QByteArray first = Suite(workspace(2016, 1)).digest(demoTables);
    const QByteArray again = Suite(workspace(2016, 1 + 0)).digest(demoTables);
    demo::DemoOptions copy = workspace(2016, 1).options;
    test::TempDir other;
    copy.dir = other.filePath(QStringLiteral("demo"));
    demo::DemoWorkspace::create(copy);
    Workspace twin{nullptr, copy, {}};
    EXPECT_EQ(Suite(twin).digest(demoTables), first);
    EXPECT_EQ(again, first);
    EXPECT_NE(Suite(workspace(2016, 2)).digest(demoTables), first);
}
