#pragma once

#include <QDate>
#include <QSqlRecord>
#include <QString>

namespace zolt::sagres {

class DocumentWriter;

// Elements the term layouts (authorizers, managers) and the budget units write alike.
namespace terms {

// A term of an agent in a unit from a record with CPF, UNIDADE, DATA and TIPO:
// cpfAgenPolitico to tipoDataVigencia.
void writeUnitTerm(const QSqlRecord &record, DocumentWriter &doc);

// The act that appointed the manager: always an act of kind 4, numbered 000001 of the
// exercise year, published on the given date.
void writeAppointmentAct(DocumentWriter &doc, const QString &exerciseYear, const QDate &published);

} // namespace terms
} // namespace zolt::sagres
