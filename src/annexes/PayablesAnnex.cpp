/*
 * Builds the payables annex. The question stores its answer in selection.allYears, and query()
 * reads that flag to choose the EXTRA filter, so the answer has to be set before query() runs.
 * query() builds one SQL statement over CALCULA_APAGAR, evaluated at the period's last day.
 * rowStep() then fills each fetched row's FONTE from its two link fields. Rows come ordered by
 * link group and code, the same keys the header gives as subtotal keys.
 */
#include "annexes/PayablesAnnex.h"

#include "annexes/AnnexConditions.h"

namespace zolt::annexes {

std::optional<AnnexQuestion> PayablesAnnex::question() const
{
    // The member pointer says where the Yes/No answer is stored; with it set, query() also takes
    // the extra-budget allocations whose BALCO starts with 3211.
    return AnnexQuestion{
        QStringLiteral("Deseja Relacionar Todos os Empenhos Independente do Exercício ?"),
        QStringLiteral(" Aviso"), &AnnexSelection::allYears, QStringLiteral("all-years"),
        QStringLiteral("anexo XII: inclui os restos extra-orçamentários (plano 3211...)")};
}

QList<AnnexField> PayablesAnnex::fields() const
{
    using F = AnnexField;
    // FONTE is not among the selected columns; rowStep() builds it, so the column stays empty if
    // that step is not applied.
    return {
        {QStringLiteral("Nº do\nEmpenho"), QStringLiteral("NEMPG"), 1.1},
        {QStringLiteral("Data do\nEmpenho"), QStringLiteral("DATAE"), 1.2, F::Date},
        {QStringLiteral("Unid.\nOrç."), QStringLiteral("CODLO"), 1},
        {QStringLiteral("Função"), QStringLiteral("FUNCAO"), 0.8},
        {QStringLiteral("Proj./\nAtiv."), QStringLiteral("PROJATIV"), 0.9},
        {QStringLiteral("Elem. de\nDespesa"), QStringLiteral("CATEC"), 1.3},
        {QStringLiteral("Valor\nEmpenhado"), QStringLiteral("VADEM"), 1.5, F::MoneyOrBlank, true},
        {QStringLiteral("Valor a Pagar"), QStringLiteral("APAGAR"), 1.5, F::MoneyOrBlank, true},
        {QStringLiteral("Nome do Credor"), QStringLiteral("NOME"), 4.5},
        {QStringLiteral("Fonte de \nRecurso"), QStringLiteral("FONTE"), 1}};
}

AnnexQuery PayablesAnnex::query(const AnnexSelection &selection) const
{
    AnnexQuery query;
    query.sql = QStringLiteral(
        "SELECT F.VINGRUPO, F.VINCODIGO, V.NEMPG, E.DATAE, F.CODLO, F.FUNCAO, F.PROJATIV, "
        "V.CATEC, V.VADEM, V.APAGAR, D.NOME "
        "FROM CALCULA_APAGAR(?) V INNER JOIN DESDIS F ON F.FICHA = V.FICHA "
        "INNER JOIN DESPES E ON E.PKEMP = V.PKEMP INNER JOIN DESFOR D ON D.CODIF = E.CODIF "
        "WHERE E.VINGRUPO IS NOT NULL");
    // The only placeholder so far is CALCULA_APAGAR's argument, the period's last day; the
    // conditions appended below add their values after it, keeping placeholder order.
    query.values = {selection.period.DtFim()};
    query.sql += selection.allYears
                     ? QStringLiteral(" AND (F.EXTRA = 'N' OR (F.EXTRA = 'S' AND F.BALCO "
                                      "STARTING WITH '3211'))")
                     : QStringLiteral(" AND F.EXTRA = 'N'");
    // The group is the allocation's, the code the commitment's, as the suite's own listing.
    conditions::link(query, selection, QStringLiteral("F.VINGRUPO"), QStringLiteral("E.VINCODIGO"));
    conditions::entity(query, selection, QStringLiteral("F.EMPRESA"));
    // Sorting by VINGRUPO and VINCODIGO first keeps the rows of each subtotal key together; date
    // and number then order the commitments inside it.
    query.sql += QStringLiteral(" ORDER BY F.VINGRUPO, F.VINCODIGO, E.DATAE, V.NEMPG");
    return query;
}

std::function<void(Annex::Row &)> PayablesAnnex::rowStep(const QSqlDatabase &,
                                                         const AnnexSelection &) const
{
    return [](Row &row) {
        // For group 1 and code 500 this gives "1.500"; a null field reads as an empty string,
        // giving "1." or ".500".
        row.insert(QStringLiteral("FONTE"), row.value(QStringLiteral("VINGRUPO")).toString() +
                                                QLatin1Char('.') +
                                                row.value(QStringLiteral("VINCODIGO")).toString());
    };
}

} // namespace zolt::annexes
