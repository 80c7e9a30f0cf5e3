/*
 * Produces the court's Acao element, one per action, from the suite's table of projects and
 * activities. query selects the actions within the run's date filter. check reports blank or
 * over-long names into the layout scope, and write emits the code, name and type. Both check and
 * write go through actionName, so the name that is written is the one that was checked.
 */
#include "sagres/documents/Acao.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/InsertionFilter.h"
#include "sagres/documents/RecordFields.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

// Codes 3 and 4 both become 0, and any other code becomes NULL. DISTINCT folds the rows that the
// LEFT JOIN repeats for actions with several DESORC rows.
std::optional<LayoutQuery> Acao::query(const RunContext &run) const
{
    // The court knows projects (1), activities (2) and special operations (0).
    return LayoutQuery{
        QStringLiteral("SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME,"
                       " CASE TABPROJATIV.TIPO WHEN '1' THEN '1' WHEN '2' THEN '2'"
                       " WHEN '3' THEN '0' WHEN '4' THEN '0' ELSE NULL END AS TIPO"
                       " FROM TABPROJATIV"
                       " LEFT JOIN DESORC ON DESORC.PROJATIV = TABPROJATIV.PROJATIV") +
            FILTRA_DATA(run, QStringLiteral(" WHERE ("), QStringLiteral("TABPROJATIV.DT_INSERIR")),
        {}};
}

namespace {

// The action's name as the court's field holds it.
QString actionName(const QSqlRecord &r, CutValues *cut = nullptr)
{
    CutValues unused;
    // fit is given the limit 69 and the label DENOMINAÇÃO. Without a caller's CutValues, what it
    // records goes into a local that is dropped, so write gets the fitted text and reports
    // nothing.
    return (cut ? *cut : unused)
        .fit(util::TIRA_QUEBRAS(util::LIMPA_TEXTO(fields::text(r, "NOME"))), 69,
             QStringLiteral("DENOMINAÇÃO"));
}

} // namespace

void Acao::check(const QSqlRecord &r, LayoutScope &scope)
{
    const QString kind = QStringLiteral("ACAO");
    const QString where =
        QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");
    // The blank test and the cut test below are independent. Each reports its own error under the
    // same code, kind and place.
    if (fields::isBlank(r, "NOME")) {
        scope.error(4, kind, fields::text(r, "PROJATIV"),
                    QStringLiteral("DENOMINACAO DA ACAO INVALIDA"), where);
    }
    CutValues cut;
    actionName(r, &cut);
    if (!cut.isEmpty())
        scope.error(4, kind, fields::text(r, "PROJATIV"), cut.message(), where);
}

void Acao::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    using fields::text;
    doc.beginElement(QStringLiteral("Acao"));
    doc.textElement(QStringLiteral("codigoAcao"), util::CODIGO_XML(text(r, "PROJATIV"), 4));
    doc.textElement(QStringLiteral("denominacaoAcao"), actionName(r));
    doc.textElement(QStringLiteral("tipoAcao"), text(r, "TIPO"));
    doc.endElement();
}

} // namespace zolt::sagres
