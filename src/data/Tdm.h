#pragma once

#include "data/Credentials.h"
#include "data/FirebirdConnection.h"
#include "data/TdmDatasets.h"
#include "data/TdmFatalError.h"
#include "pcasp/IPCASP.h"

#include <QSqlDatabase>
#include <QVariantMap>
#include <memory>
#include <stdexcept>

namespace zolt::data {

class TPCASPDataZOLT;

// The shared data module: the connection to the year's suite database (Conexao), the client
// record, the working year, the accounting-plan engine (PCASP_OBJ) and the datasets several
// windows share. It lives for the whole program and is handed to the windows that need it.
class Tdm
{
public:
    // Where the databases are: the configuration decides (path codes of ZOLT.INI).
    struct Locations
    {
        QString year;                         // Ano of ZOLT.INI
        DatabaseLocation suite;               // "B" + "ZOLT" + year + ".FDB"
        DatabaseLocation plan;                // "TB" + "TCE_PCASP.FDB"
        std::function<bool()> suiteFileOpens; // TESTA_BANCO of the suite database
        std::function<bool()> planFileOpens;  // TESTA_BANCO of the plan database
        // Opens the suite database as the program's configuration says (an open connection);
        // when empty, `suite` is opened with the data module's credentials.
        std::function<std::unique_ptr<FirebirdConnection>()> openSuite;
    };
    using LocationProvider = std::function<Locations()>;

    Tdm(LocationProvider locations, Credentials credentials);
    ~Tdm();
    Tdm(const Tdm &) = delete;
    Tdm &operator=(const Tdm &) = delete;

    // DataModuleCreate: connects the suite database, reads the client record and builds the
    // plan engine. Throws TdmFatalError with the message that ends the program.
    void DataModuleCreate();

    QSqlDatabase Conexao() const;
    // Opens another connection to the database of Conexao, for a thread of its own (a
    // connection belongs to the thread that opened it). The function keeps the location and
    // account of now and may be called on any thread; it throws DatabaseError when the
    // database does not open.
    using ConnectionOpener = std::function<std::unique_ptr<FirebirdConnection>()>;
    ConnectionOpener suiteConnectionOpener() const;
    // Disconnects and connects again, repeating the preparation (after a lost connection).
    void reconnect();

    QString workingYear() const { return m_workingYear; }
    void setWorkingYear(const QString &year) { m_workingYear = year; }

    // qrCliente: the single client record, read afresh (column names in upper case).
    QVariantMap qrCliente() const;

    pcasp::IPCASP &PCASP_OBJ() const;

    // The shared datasets and the general-purpose queries qrAux and qrAtualiza, all on Conexao.
    TdmDatasets &datasets() const { return *m_datasets; }
    QSqlQuery qrAux(const QString &sql, const QVariantMap &params = {}) const
    {
        return m_datasets->qrAux(sql, params);
    }
    int qrAtualiza(const QString &sql, const QVariantMap &params = {}) const
    {
        return m_datasets->qrAtualiza(sql, params);
    }

    static QString suiteMissingText()
    {
        return QStringLiteral(
            "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
    }
    static QString planMissingText()
    {
        return QStringLiteral(
            "Base de Dados do sistema não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado.");
    }
    static QString driverMissingText();
    static QString errorTitle() { return QStringLiteral("Erro na Base de Dados"); }

private:
    void prepareConexao();
    DatabaseLocation preparePlan() const;

    LocationProvider m_locations;
    Credentials m_credentials;
    QString m_workingYear;
    std::unique_ptr<FirebirdConnection> m_conexao;
    std::shared_ptr<TPCASPDataZOLT> m_dataAccess;
    std::unique_ptr<pcasp::IPCASP> m_pcasp;
    std::unique_ptr<TdmDatasets> m_datasets;
};

} // namespace zolt::data
