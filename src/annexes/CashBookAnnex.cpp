/*
 * Defines Annex VII, the cash book, from ORDCAI movements joined to their accounts. restrict holds
 * the account and option conditions, and both the movement list and the two balance sums call it,
 * so the balances cover the same accounts. rowStep seeds a running balance with the opening
 * balance and updates each row in the order the query returns it. The ORDER BY therefore decides
 * both the numbering and the running balance. summarize adds an opening line above the body and a
 * closing line among the totals, each from its own sum.
 */
#include "annexes/CashBookAnnex.h"

#include "annexes/AnnexConditions.h"
#include "annexes/AnnexLines.h"
#include "data/SqlGateway.h"

namespace zolt::annexes {

using report::Decimal;
using report::TableLine;

// REG and SALDO are not selected by the query; rowStep fills them in on each row.
QList<AnnexField> CashBookAnnex::fields() const
{
    using F = AnnexField;
    return {{QStringLiteral("Nº de\nOper."), QStringLiteral("REG"), 0.8, F::Number},
            {QStringLiteral("Data"), QStringLiteral("DTLAN"), 1.4, F::Date},
            {QStringLiteral("Doc. de\nSustentação"), QStringLiteral("CHEQN"), 1.6},
            {QStringLiteral("Histórico"), QStringLiteral("HISTORICO"), 4.6},
            {QStringLiteral("Débito"), QStringLiteral("DEBITO"), 1.5, F::Money, true},
            {QStringLiteral("Crédito"), QStringLiteral("CREDITO"), 1.5, F::Money, true},
            {QStringLiteral("Saldo\nFinal"), QStringLiteral("SALDO"), 1.6, F::Money}};
}

void CashBookAnnex::restrict(AnnexQuery &query, const AnnexSelection &selection)
{
    // Both the movement query and the balance sums join ORDCRE as R and DESCON as C, so the
    // conditions below can name R and C columns in either.
    conditions::link(query, selection, QStringLiteral("C.VINGRUPO"), QStringLiteral("C.VINCODIGO"));
    conditions::entity(query, selection, QStringLiteral("C.EMPRESA"));
    if (selection.hideDiscounts)
        query.sql += QStringLiteral(" AND R.ORDPG IS NULL AND (O.CHEQN <> 'DESCON' OR O.CHEQN IS "
                                    "NULL)");
    if (selection.cashOnly)
        query.sql += QStringLiteral(" AND (C.BALCO STARTING WITH '3111' OR C.BANCO = '000')");
}

AnnexQuery CashBookAnnex::query(const AnnexSelection &selection) const
{
    AnnexQuery query;
    // The sides are swapped here: O.DEBIT comes out as CREDITO and O.CREDI as DEBITO. This agrees
    // with the balance sum of CREDI minus DEBIT and with rowStep adding DEBITO.
    query.sql = QStringLiteral(
        "SELECT O.DTLAN, O.ORDCRE AS ORDEM, Q.ORDPG, O.NTRANSF, O.CHEQN, O.CONTA, "
        "O.NOME AS HISTORICO, O.DEBIT AS CREDITO, O.CREDI AS DEBITO, C.BANCO AS BCO "
        "FROM ORDCAI O INNER JOIN DESCON C ON C.CONTA = O.CONTA "
        "LEFT JOIN CHEQORD Q ON Q.CHEQORD = O.CHEQORD LEFT JOIN ORDCRE R ON R.ORDCRE = O.ORDCRE "
        "WHERE (O.CREDI <> 0 OR O.DEBIT <> 0)");
    // The month runs from the period's first day to its last, inclusive.
    conditions::between(query, QStringLiteral("O.DTLAN"), selection.period.DtIni(),
                        selection.period.DtFim());
    restrict(query, selection);
    // The account and document only settle the order of movements that tie on the rest.
    query.sql += QStringLiteral(" ORDER BY O.DTLAN, O.DEBIT, O.ORDCRE, Q.ORDPG, O.NTRANSF, "
                                "O.CONTA, O.CHEQN");
    return query;
}

Decimal CashBookAnnex::balance(const QSqlDatabase &db, const AnnexSelection &selection,
                               Balance which)
{
    AnnexQuery query;
    // COALESCE turns an empty side into 0, so a period with no movements gives 0 rather than NULL.
    query.sql = QStringLiteral(
        "SELECT COALESCE(SUM(O.CREDI), 0) - COALESCE(SUM(O.DEBIT), 0) FROM ORDCAI O "
        "LEFT JOIN DESCON C ON C.CONTA = O.CONTA LEFT JOIN ORDCRE R ON R.ORDCRE = O.ORDCRE ");
    // The opening balance counts movements strictly before the first day; the closing balance
    // counts up to and including the last day. For a March period, opening sums until 28 or 29
    // February and closing sums through 31 March.
    if (which == Balance::Opening) {
        query.sql += QStringLiteral("WHERE O.DTLAN < ?");
        query.values = {selection.period.DtIni()};
    } else {
        query.sql += QStringLiteral("WHERE O.DTLAN <= ?");
        query.values = {selection.period.DtFim()};
    }
    restrict(query, selection);
    return Decimal::fromVariant(data::SqlGateway::scalar(
        db, QStringLiteral("somar o saldo do livro caixa"), query.sql, query.values));
}

std::function<void(Annex::Row &)> CashBookAnnex::rowStep(const QSqlDatabase &db,
                                                         const AnnexSelection &selection) const
{
    // The state sits behind a shared_ptr, so every copy of the returned function updates one
    // counter and one balance. Each call to rowStep starts again at number 0 and the opening
    // balance.
    struct Running
    {
        int number = 0;
        Decimal balance;
    };
    auto running = std::make_shared<Running>();
    running->balance = balance(db, selection, Balance::Opening);
    return [running](Row &row) {
        // For example, an opening of 100.00 and a row with DEBITO 30.00 and CREDITO 0 give 130.00.
        // A next row with CREDITO 50.00 gives 80.00.
        running->balance = running->balance -
                           Decimal::fromVariant(row.value(QStringLiteral("CREDITO"))) +
                           Decimal::fromVariant(row.value(QStringLiteral("DEBITO")));
        // Pre-increment numbers the first row 1.
        row.insert(QStringLiteral("REG"), ++running->number);
        row.insert(QStringLiteral("SALDO"), running->balance.toText());
    };
}

void CashBookAnnex::summarize(const QSqlDatabase &db, const AnnexSelection &selection,
                              report::TableReport &report) const
{
    // The label covers every column but the last. With seven fields it spans six, leaving the
    // balance under "Saldo Final".
    const int span = int(fields().size()) - 1;
    TableLine opening;
    opening.cells = {lines::bold(QStringLiteral("Saldo Anterior"), span),
                     lines::money(balance(db, selection, Balance::Opening))};
    opening.cells.last().bold = true;
    opening.cells.first().alignment = Qt::AlignRight;
    // Prepended, so the opening balance comes before any header line already there.
    report.body.header.prepend(opening);
    TableLine closing;
    // The closing balance is a separate sum up to the last day, not the running balance of the
    // last row.
    closing.cells = {lines::bold(QStringLiteral("Saldo Seguinte"), span),
                     lines::money(balance(db, selection, Balance::Closing))};
    closing.cells.last().bold = true;
    closing.cells.first().alignment = Qt::AlignRight;
    closing.ruleAbove = true;
    report.totals.append(closing);
}

} // namespace zolt::annexes
