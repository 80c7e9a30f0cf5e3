#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zolt::shell {

// The corrective statements the main window runs on the suite database when it is shown:
// empty authorizer units become null, and the court's expense and revenue codes move once
// from the old column BALCO_TCE to COD_TCE. Each statement commits by itself; the first error
// stops the rest and is thrown as an AppException sorted by the engine's text, so that the
// exception handler can name a missing table or column (a database older than the program).
class StartupStatements
{
public:
    struct ClientInfo
    {
        QString year;       // MEXER
        QString clientName; // CLNT1
        QString state;      // EST
    };

    explicit StartupStatements(QSqlDatabase db);

    ClientInfo readClient() const;
    void run() const;

private:
    void exec(const QString &sql) const;
    void moveCourtCodes(const QString &table) const;

    QSqlDatabase m_db;
};

} // namespace zolt::shell
