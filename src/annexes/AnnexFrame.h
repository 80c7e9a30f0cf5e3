#pragma once

#include "annexes/AnnexSelection.h"
#include "report/TableReport.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace zolt::annexes {

// What every annex prints around its own lines, read once per print: the client record (name,
// address, working year, logo), the entity's name and its signatories.
struct AnnexFrame
{
    QString clientName;  // CLNT1
    QString addressLine; // END_CGC
    QString CNPJ;
    QString address;
    QString year; // MEXER
    QByteArray logo;
    int clientEntity = 0;                 // CADCLI.EMPRESA
    bool publishesOnPortal = false;       // TRANSP_WEB = 'S'
    QString entityName;                   // empty for the consolidated entity
    QList<report::Signatory> signatories; // authority, then the accountant

    static QString resolutionText() { return QStringLiteral("Anexos - Resolução nº 9/2014"); }
    QString referenceLine(const AnnexPeriod &period) const;
    QString entityLine() const;

    // Throws AnnexError for an entity that does not exist or has no signatories, and
    // data::DatabaseError when a query fails.
    static AnnexFrame read(const QSqlDatabase &db, const AnnexSelection &selection);

private:
    void readClient(const QSqlDatabase &db);
    void readSignatories(const QSqlDatabase &db, const AnnexSelection &selection);
};

} // namespace zolt::annexes
