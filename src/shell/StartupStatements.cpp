#include "shell/StartupStatements.h"

#include "shell/AppException.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::shell {

StartupStatements::StartupStatements(QSqlDatabase db) : m_db(std::move(db)) {}

StartupStatements::ClientInfo StartupStatements::readClient() const
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MEXER, CLNT1, EST FROM CADCLI")))
        throw AppException::fromSqlError(query.lastError());
    ClientInfo info;
    if (query.next()) {
        info.year = query.value(0).toString().trimmed();
        info.clientName = query.value(1).toString().trimmed();
        info.state = query.value(2).toString().trimmed();
    }
    return info;
}

void StartupStatements::exec(const QString &sql) const
{
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        throw AppException::fromSqlError(query.lastError());
}

void StartupStatements::moveCourtCodes(const QString &table) const
{
    QSqlQuery count(m_db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) AS TOT FROM %1 WHERE COALESCE(COD_TCE, '') <> ''")
                        .arg(table)))
        throw AppException::fromSqlError(count.lastError());
    if (count.next() && count.value(0).toLongLong() == 0) {
        exec(QStringLiteral("UPDATE %1 SET COD_TCE = BALCO_TCE").arg(table));
        exec(QStringLiteral("UPDATE %1 SET BALCO_TCE = NULL").arg(table));
    }
}

void StartupStatements::run() const
{
    exec(QStringLiteral("UPDATE TCEPI_ORDENADOR SET UNIDADE = NULL WHERE UNIDADE = ''"));
    moveCourtCodes(QStringLiteral("DESDIS"));
    moveCourtCodes(QStringLiteral("RECDIS"));
}

} // namespace zolt::shell
