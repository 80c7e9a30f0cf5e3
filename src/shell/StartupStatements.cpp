/*
 * Runs the start-up queries on the suite database through the SQL gateway, turning each gateway
 * failure into an AppException built from the driver's error. readClient reads the client record;
 * run clears empty authorizer units first and then moves the court codes of DESDIS and RECDIS,
 * each step a separate statement.
 */
#include "shell/StartupStatements.h"

#include "data/SqlGateway.h"
#include "shell/AppException.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::shell {

StartupStatements::StartupStatements(QSqlDatabase db) : m_db(std::move(db)) {}

namespace {

// The start-up statements' failures are sorted by the engine's codes (a missing table or
// column asks for the database to be updated).
QSqlQuery runStatement(const QSqlDatabase &db, const QString &purpose, const QString &sql)
{
    try {
        // Only data::SqlError is translated here; any other exception passes through unchanged.
        return data::SqlGateway::run(db, purpose, sql);
    } catch (const data::SqlError &error) {
        throw AppException::fromSqlError(error.sqlError());
    }
}

} // namespace

StartupStatements::ClientInfo StartupStatements::readClient() const
{
    QSqlQuery query = runStatement(m_db, QStringLiteral("ler o registro do cliente"),
                                   QStringLiteral("SELECT MEXER, CLNT1, EST FROM CADCLI"));
    ClientInfo info;
    // Only the first CADCLI row is read; with no row, all three fields stay empty strings.
    if (query.next()) {
        info.year = query.value(0).toString().trimmed();
        info.clientName = query.value(1).toString().trimmed();
        info.state = query.value(2).toString().trimmed();
    }
    return info;
}

void StartupStatements::exec(const QString &sql) const
{
    runStatement(m_db, QStringLiteral("executar a instrução de início"), sql);
}

void StartupStatements::moveCourtCodes(const QString &table) const
{
    // COALESCE makes a null COD_TCE count as empty, so only rows with a real code are counted.
    QSqlQuery count = runStatement(
        m_db, QStringLiteral("contar os códigos do tribunal"),
        QStringLiteral("SELECT COUNT(*) AS TOT FROM %1 WHERE COALESCE(COD_TCE, '') <> ''")
            .arg(table));
    // The move runs only when no row has a code yet, so a later start finds codes and leaves both
    // columns alone; a count that returns no row skips the move too.
    if (count.next() && count.value(0).toLongLong() == 0) {
        // The copy must run before BALCO_TCE is cleared; in the other order the old codes would be
        // lost.
        exec(QStringLiteral("UPDATE %1 SET COD_TCE = BALCO_TCE").arg(table));
        exec(QStringLiteral("UPDATE %1 SET BALCO_TCE = NULL").arg(table));
    }
}

void StartupStatements::run() const
{
    // Runs before the code moves, and an error here throws before either table is touched.
    exec(QStringLiteral("UPDATE TCEPI_ORDENADOR SET UNIDADE = NULL WHERE UNIDADE = ''"));
    moveCourtCodes(QStringLiteral("DESDIS"));
    moveCourtCodes(QStringLiteral("RECDIS"));
}

} // namespace zolt::shell
