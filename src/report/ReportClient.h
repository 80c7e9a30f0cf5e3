#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zolt::report {

// The client record's fields that report headers print (CADCLI).
struct ReportClient
{
    QString year;    // MEXER
    QString name;    // CLNT1
    QString address; // ENDERE
    QString cnpj;    // CGC

    // Reads the first client record; empty fields when there is none. Throws
    // data::DatabaseError when the query fails.
    static ReportClient read(const QSqlDatabase &db);
};

} // namespace zolt::report
