#include "sagres/documents/PrestacaoContas.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

void PrestacaoContas::write(DocumentWriter &doc, const RunContext &run, const QString &childPrefix)
{
    const QString p = childPrefix.isEmpty() ? QString() : childPrefix + QLatin1Char(':');
    doc.beginElement(QStringLiteral("PrestacaoContas"));
    doc.textElement(p + QStringLiteral("codigoUnidGestora"), run.unit);
    doc.textElement(p + QStringLiteral("nomeUnidGestora"), run.entityName);
    doc.textElement(p + QStringLiteral("cpfContador"), util::SO_NUMEROS(run.cpfContador));
    doc.textElement(p + QStringLiteral("cpfGestor"), util::SO_NUMEROS(run.cpfGestor));
    doc.textElement(p + QStringLiteral("anoReferencia"), run.exerciseYear);
    doc.textElement(p + QStringLiteral("mesReferencia"), run.month.left(2));
    doc.textElement(p + QStringLiteral("versaoXml"), QStringLiteral("0"));
    // The days come from the quoted literals: '01.03.2014' -> "01".
    doc.textElement(p + QStringLiteral("diaInicPresContas"), run.sDtIni.mid(1, 2));
    doc.textElement(p + QStringLiteral("diaFinaPresContas"), run.sDtFim.mid(1, 2));
    doc.endElement();
}

} // namespace zolt::sagres
