/*
 * Writes the PrestacaoContas header into a document from the run context alone: the delivering
 * unit, the accountant's and manager's CPFs, and the reference year, month and day range. It only
 * appends the element, so the caller places it under the right parent. Every child name gets the
 * same optional prefix.
 */
#include "sagres/documents/PrestacaoContas.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

// Pads to two digits, so 5 becomes "05".
QString twoDigits(int day)
{
    return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace

void PrestacaoContas::write(DocumentWriter &doc, const RunContext &run, const QString &childPrefix)
{
    // The colon is added here, so "aux" yields child names such as "aux:codigoUnidGestora".
    const QString p = childPrefix.isEmpty() ? QString() : childPrefix + QLatin1Char(':');
    doc.beginElement(QStringLiteral("PrestacaoContas"));
    doc.textElement(p + QStringLiteral("codigoUnidGestora"), run.unit);
    doc.textElement(p + QStringLiteral("nomeUnidGestora"), run.entityName);
    doc.textElement(p + QStringLiteral("cpfContador"), util::SO_NUMEROS(run.cpfContador));
    doc.textElement(p + QStringLiteral("cpfGestor"), util::SO_NUMEROS(run.cpfGestor));
    doc.textElement(p + QStringLiteral("anoReferencia"), run.exerciseYear);
    doc.textElement(p + QStringLiteral("mesReferencia"), run.period.monthText());
    doc.textElement(p + QStringLiteral("versaoXml"), QStringLiteral("0"));
    // The days the statements read: January starts on the 1st here too.
    doc.textElement(p + QStringLiteral("diaInicPresContas"),
                    twoDigits(run.period.lowerBound().day()));
    // The last day comes from the period's upper bound, so its value follows however the period is
    // defined.
    doc.textElement(p + QStringLiteral("diaFinaPresContas"),
                    twoDigits(run.period.upperBound().day()));
    doc.endElement();
}

} // namespace zolt::sagres
