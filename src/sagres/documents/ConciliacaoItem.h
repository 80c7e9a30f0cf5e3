#pragma once

#include "sagres/QueryRunner.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

namespace zolt::sagres {

class CutValues;
struct RunContext;

// One bank reconciliation item as the court receives it and as SAGRES_CONCILIA keeps it.
struct ConciliacaoItem
{
    QString BANCO;
    QString AGENCIA;
    QString CONTA;
    QString TIPOCONTA; // "X": the account has no class
    double ID = 0;
    QString TIPOCONCILIA;
    QString DESCRICAO;
    QDate DATAFATO;
    QString CHEQUE;
    QString DOC = QStringLiteral("00000000000");
    double VALOR = 0;

    // The reference of a month, "MM.YYYY", and the last day of a reference's month.
    static QString reference(const QDate &date);
    static QDate closingDate(const QString &reference);

    // The reconciliation of the run's entities at the closing date: open items of the books
    // and of the statements (groups 1 to 4) and each account's balance (group 0), in account
    // and date order.
    static LayoutQuery query(const RunContext &run, const QDate &closing);
    // A row of that query in the form it is sent and stored in (ID still 0); the values cut
    // to their fields go to cut when given.
    static ConciliacaoItem fromRecord(const QSqlRecord &record, const RunContext &run,
                                      const QDate &closing, CutValues *cut = nullptr);
};

} // namespace zolt::sagres
