#pragma once

#include "sagres/documents/CommitmentRules.h"

#include <QSqlRecord>

namespace zolt::sagres {

class CourtTables;
class DocumentWriter;

// The pieces the commitments of the month and the carried-over payables read and write alike,
// from records that both select under the same column names.
namespace CommitmentElements {

// The expense's codes checked against the court's tables: the sub-element as sent, and
// whether the resource source (FONGRUPO) or the application (VINGRUPO) is missing from a
// table that was loaded. Each layout words its own messages.
struct Codes
{
    CommitmentRules::SubElement subElement;
    QString source;
    QString application;
    bool sourceInvalid = false;
    bool applicationInvalid = false;
};
Codes codes(const QSqlRecord &record, const CourtTables &tables);

// codigoUnidOrcamentaria to codigoElemDespesa: the unit, the program's classification and
// the nature of the expense.
void writeClassification(const QSqlRecord &record, DocumentWriter &doc);

// naProcLicitatorio with its number and year.
void writeBiddingProcess(DocumentWriter &doc, const QString &number, const QString &year);

} // namespace CommitmentElements

} // namespace zolt::sagres
