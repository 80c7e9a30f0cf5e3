#include "sagres/documents/Ordenador.h"

#include "sagres/DocumentWriter.h"
#include "sagres/RunContext.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/TermElements.h"
#include "sagres/documents/TermQueries.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"

namespace zolt::sagres {

// The units sent are a derived table joined once to the terms: as an IN list the engine would
// compute the whole union (payables included) again for every term of the month. The union
// returns each unit once, so the join keeps the rows the IN list kept.
std::optional<LayoutQuery> Ordenador::query(const RunContext &run) const
{
    QVariantList values;
    const QString dtini = terms::unitsSent(run, values);
    const QString dtfim = terms::unitsSent(run, values);
    auto part = [&](const char *date, const char *kind, const QString &units) {
        const QString column = QStringLiteral("O.") + QLatin1String(date);
        return QStringLiteral("SELECT O.UNIDADE AS UNIDADE, A.CPF, ") + column +
               QStringLiteral(" AS DATA, '") + QLatin1String(kind) +
               QStringLiteral("' AS TIPO FROM TCEPI_ORDENADOR O"
                              " JOIN TCEPI_AGENTEPOLITICO A ON O.CODIGO_AG = A.CODIGO"
                              " JOIN TABUNIDADE T ON T.CODLO = O.UNIDADE JOIN (") +
               units + QStringLiteral(") S ON S.UNIDADE = O.UNIDADE WHERE ") +
               terms::monthOf(column, run);
    };
    return LayoutQuery{part("DTINI", "1", dtini) + QStringLiteral(" UNION ALL ") +
                           part("DTFIM", "2", dtfim) + QStringLiteral(" ORDER BY 3, 4"),
                       values};
}

void Ordenador::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    doc.beginElement(QStringLiteral("Ordenador"));
    terms::writeUnitTerm(r, doc);
    doc.endElement();
}

} // namespace zolt::sagres
