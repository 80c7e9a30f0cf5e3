/*
 * Builds and rebuilds the data module. DataModuleCreate checks the Firebird driver, opens the
 * suite connection, reads the client record for state and year, and then creates the plan engine.
 * The engine works over a TPCASPDataZOLT that looks up the plan database afresh through
 * preparePlan on each query. reconnect repeats the connection and data-access steps.
 */
#include "data/Tdm.h"

#include "data/DatabaseError.h"
#include "data/DatabaseLockedError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "data/TPCASPDataZOLT.h"
#include "pcasp/TPCASP.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zolt::data {

Tdm::Tdm(LocationProvider locations, Credentials credentials)
    : m_locations(std::move(locations)), m_credentials(std::move(credentials)),
      m_datasets(std::make_unique<TdmDatasets>([this] { return Conexao(); }))
{
}

Tdm::~Tdm() = default;

QString Tdm::driverMissingText()
{
    return QStringLiteral(
        "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
        "(dbxfb.dlll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador "
        "automático e marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será "
        "finalizado.");
}

void Tdm::prepareConexao()
{
    const Locations where = m_locations();
    // The working year is stored even when opening the database then fails.
    m_workingYear = where.year;
    try {
        if (!where.suiteFileOpens || !where.suiteFileOpens())
            throw TdmFatalError(suiteMissingText(), errorTitle());
        // The old connection is closed first. If opening throws, m_conexao stays empty and
        // Conexao() returns an invalid database.
        m_conexao.reset();
        if (where.openSuite) {
            m_conexao = where.openSuite();
        } else {
            m_conexao = std::make_unique<FirebirdConnection>(where.suite, m_credentials);
            m_conexao->open();
        }
    } catch (const DatabaseLockedError &error) {
        // Held by another process, not missing: the user is told which and what to do.
        throw TdmFatalError(error.message(), errorTitle());
    } catch (const DatabaseError &) {
        // Any other DatabaseError ends the program with the missing-database text.
        throw TdmFatalError(suiteMissingText(), errorTitle());
    }
}

Tdm::ConnectionOpener Tdm::suiteConnectionOpener() const
{
    if (!m_conexao)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    // The location and credentials are copied now, so a later reconnect does not change what this
    // function opens, and it reads no member of this object on another thread.
    return [location = m_conexao->location(), credentials = m_credentials] {
        auto connection = std::make_unique<FirebirdConnection>(location, credentials);
        connection->open();
        return connection;
    };
}

DatabaseLocation Tdm::preparePlan() const
{
    // Our Firebird driver is Qt's plugin: its absence is what the missing-library message
    // tells the user about.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        throw TdmFatalError(driverMissingText(), errorTitle());
    const Locations where = m_locations();
    // An empty planFileOpens counts as a plan file that does not open.
    if (!where.planFileOpens || !where.planFileOpens())
        throw TdmFatalError(planMissingText(), errorTitle());
    return where.plan;
}

void Tdm::DataModuleCreate()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        throw TdmFatalError(driverMissingText(), errorTitle());
    prepareConexao();
    const QVariantMap client = qrCliente();
    // With an empty client table, qrCliente returns an empty map and both values become empty
    // strings.
    const QString year = client.value(QStringLiteral("MEXER")).toString().trimmed();
    const QString state = client.value(QStringLiteral("EST")).toString().trimmed();
    m_dataAccess = std::make_shared<TPCASPDataZOLT>(
        Conexao(), [this] { return preparePlan(); }, m_credentials);
    m_pcasp = pcasp::TPCASP::Create(state, year, m_dataAccess);
}

QSqlDatabase Tdm::Conexao() const
{
    return m_conexao ? m_conexao->database() : QSqlDatabase();
}

void Tdm::reconnect()
{
    prepareConexao();
    m_dataAccess = std::make_shared<TPCASPDataZOLT>(
        Conexao(), [this] { return preparePlan(); }, m_credentials);
    // The engine is rebuilt only when DataModuleCreate already made one, so that it works over the
    // new data access.
    if (m_pcasp) {
        const QVariantMap client = qrCliente();
        m_pcasp = pcasp::TPCASP::Create(client.value(QStringLiteral("EST")).toString().trimmed(),
                                        client.value(QStringLiteral("MEXER")).toString().trimmed(),
                                        m_dataAccess);
    }
}

QVariantMap Tdm::qrCliente() const
{
    QSqlQuery query = SqlGateway::run(Conexao(), QStringLiteral("ler o registro do cliente"),
                                      QStringLiteral("SELECT * FROM CADCLI"));
    QVariantMap row;
    if (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i).toUpper(), SqlValue::read(query, i));
    }
    return row;
}

pcasp::IPCASP &Tdm::PCASP_OBJ() const
{
    if (!m_pcasp)
        throw DatabaseError(QStringLiteral("O módulo de dados ainda não foi criado."));
    return *m_pcasp;
}

} // namespace zolt::data
