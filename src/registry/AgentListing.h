#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zolt::registry {

// The political agents with their terms as managers and authorizers, one row per term (an
// agent without terms has one row of its own), and what the delivery would complain about:
// for checking the registers before a delivery without the windows.
struct AgentListingRow
{
    int CODIGO = 0;
    QString CPF;
    QString NOME;
    QString TIPO;   // the kind's name
    QDate DATA;     // registration date
    QString FUNCAO; // "GESTOR", "ORDENADOR" or empty
    QString UNIDADE;
    QString NOME_UNIDADE;
    QDate DTINI;
    QDate DTFIM;
    QStringList problems; // e.g. "CPF INVALIDO"
};

class AgentListing
{
public:
    // Ordered by agent name, then role, unit and start. Throws data::DatabaseError.
    static QList<AgentListingRow> read(const QSqlDatabase &db);

    static QStringList header();
    // The row's cells in header order, dates as dd/mm/yyyy.
    static QStringList cells(const AgentListingRow &row);
    // A text table with aligned columns, or CSV (";"-separated, quoted where needed).
    static QString table(const QList<AgentListingRow> &rows);
    static QString csv(const QList<AgentListingRow> &rows);
};

} // namespace zolt::registry
