/*
 * Reads the maintenance lock from CADCLI. Each read asks the locator for the current location,
 * opens a connection of its own with the stored credentials, runs one SELECT and copies the first
 * row into a DatabaseBlock.
 */
#include "shell/CadcliBlockReader.h"

#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/SqlGateway.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zolt::shell {

namespace {
// CHAR columns come back padded with blanks; the lock flag is compared without them.
QString withoutPadding(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}
} // namespace

CadcliBlockReader::CadcliBlockReader(Locator locate, data::Credentials credentials)
    : m_locate(std::move(locate)), m_credentials(std::move(credentials))
{
}

DatabaseBlock CadcliBlockReader::read()
{
    // An empty locator counts as no configuration and throws like any other failure.
    if (!m_locate)
        throw data::DatabaseError(QStringLiteral("Banco de dados do exercício não configurado."));
    data::FirebirdConnection connection(m_locate(), m_credentials);
    connection.open();
    QSqlQuery query = data::SqlGateway::run(
        connection.database(), QStringLiteral("ler o bloqueio do banco de dados"),
        QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
    DatabaseBlock block;
    // With no row the block stays empty, so its flag never equals "S".
    if (query.next()) {
        block.bloqBanco = withoutPadding(query.value(0).toString());
        block.bloqNome = query.value(1).toString();
        block.bloqMsg = query.value(2).toString();
    }
    return block;
}

} // namespace zolt::shell
