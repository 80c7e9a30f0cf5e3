/*
 * Turns a QSqlError into the engine's status text, one line per status line, and sorts that text
 * for the exception handler: lost-connection and no-wait lock wording first, then the first line
 * the code table knows, else an Other error.
 */
#include "shell/FirebirdErrorText.h"

#include "shell/FirebirdCodeMessages.h"
#include "util/TextRoutines.h"

#include <QSqlError>
#include <QStringList>

namespace zolt::shell {

QString FirebirdErrorText::fromSqlError(const QSqlError &error)
{
    // When the driver gives no database text, its combined error text is returned untouched.
    QString engine = error.databaseText();
    if (engine.isEmpty())
        return error.text();
    // Every " - " becomes a line feed, including one that appears inside an engine line.
    engine.replace(QStringLiteral(" - "), QStringLiteral("\n"));
    return engine;
}

long long FirebirdErrorText::knownCode(const QString &engineText)
{
    const QStringList lines = engineText.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const long long code = FirebirdCodeMessages::codeOfLine(line);
        if (code != 0)
            return code;
    }
    return 0;
}

AppError FirebirdErrorText::classify(const QString &engineText)
{
    const QString upper = util::upperAscii(engineText);
    // Checked before the code table, so "Unable to complete network request to host ..." is a
    // database-layer error even though its line also matches code 335544721.
    if (upper.contains(QLatin1String("UNABLE TO COMPLETE")) ||
        upper.contains(QLatin1String("LOCK CONFLICT ON NO WAIT TRANSACTION")))
        return {ErrorKind::DatabaseLayer, engineText};
    const long long code = knownCode(engineText);
    if (code != 0)
        return {ErrorKind::FirebirdClient, engineText, code};
    return {ErrorKind::Other, engineText};
}

} // namespace zolt::shell
