#pragma once

#include <QSqlDatabase>
#include <QString>

#include <ibase.h>

namespace zolt::demo {

// One transaction of the Firebird client library on the attachment of an open QIBASE
// connection. The demo writes hundreds of thousands of rows; going through the client library
// directly roughly doubles the speed of QtSql's per-row binding. Rolls back unless committed.
class DemoTransaction
{
public:
    explicit DemoTransaction(QSqlDatabase &db);
    ~DemoTransaction();
    DemoTransaction(const DemoTransaction &) = delete;
    DemoTransaction &operator=(const DemoTransaction &) = delete;

    // Runs a statement without parameters or result. Throws data::DatabaseError.
    void execute(const QString &sql);
    void commit();

    isc_db_handle *database() { return &m_db; }
    isc_tr_handle *handle() { return &m_tr; }

    // The client library's explanation of a failed call, for error messages.
    static QString statusText(const ISC_STATUS *status);

private:
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
};

} // namespace zolt::demo
