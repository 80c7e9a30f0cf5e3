/*
 * Runs the bank account search queries against the DESCON table: the distinct account types, the
 * filtered account list, and a check that one account exists. find starts from an always-true
 * WHERE and adds one AND condition per filled filter field, binding each typed value under a named
 * placeholder in a shared map. types and exists bind positional parameters instead. A company code
 * of "00" drops the EMPRESA restriction, and captionSuffix reports that same case as consolidated.
 */
#include "annexes/BankAccountSearch.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "util/SqlFilter.h"

namespace zolt::annexes {

namespace {
// Works on a copy, because replace changes the string in place. Each space becomes the LIKE
// single-character wildcard, so "12 3" matches "12A3" as well as "12 3".
QString spacesAsAny(const QString &text)
{
    QString pattern = text;
    return pattern.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Merges a prepared condition into the query being built. An empty condition leaves both sql and
// values untouched. A value whose name is already in the map replaces the earlier one, since
// QVariantMap::insert overwrites.
void add(QString &sql, QVariantMap &values, const util::SqlCondition &condition)
{
    if (condition.isEmpty())
        return;
    sql += QStringLiteral(" AND ") + condition.text;
    for (const auto &[name, value] : condition.values)
        values.insert(name, value);
}
} // namespace

// The code is printed exactly as passed, for example "01" stays "01", unlike the queries, which
// bind it as an integer.
QString BankAccountSearch::captionSuffix(const QString &CodEmp)
{
    return CodEmp == QLatin1String("00")
               ? QStringLiteral("    Conta Bancária - (Consolidado)")
               : QStringLiteral("    Conta Bancária - (Empresa: ") + CodEmp + QLatin1Char(')');
}

QStringList BankAccountSearch::types(const QSqlDatabase &db, const QString &CodEmp)
{
    // "00" means every company, so no EMPRESA parameter is bound and the parameter list stays
    // empty.
    const bool all = CodEmp == QLatin1String("00");
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("ler os tipos de conta"),
        all ? QStringLiteral("SELECT DISTINCT TIPO FROM DESCON ORDER BY 1")
            : QStringLiteral("SELECT DISTINCT TIPO FROM DESCON WHERE EMPRESA = ? ORDER BY 1"),
        all ? QVariantList{} : QVariantList{CodEmp.toInt()});
    QStringList result;
    while (query.next())
        result << data::SqlValue::read(query, 0).toString().trimmed();
    return result;
}

QList<BankAccountSearch::Account> BankAccountSearch::find(const QSqlDatabase &db,
                                                          const Filter &filter)
{
    // "1 = 1" lets every later condition begin with AND, whether or not an earlier one was added.
    QString sql = QStringLiteral("SELECT BANCO, CONTA, RECUR, DEBIT, CREDI, SALDO, BALCO, TIPO, "
                                 "VINGRUPO, VINCODIGO FROM DESCON WHERE 1 = 1");
    QVariantMap values;
    if (filter.CodEmp != QLatin1String("00")) {
        sql += QStringLiteral(" AND EMPRESA = :empresa");
        values.insert(QStringLiteral(":empresa"), filter.CodEmp.toInt());
    }
    add(sql, values,
        util::FILTRO_PESQUISA(QStringLiteral("CONTA"), filter.account, QStringLiteral("conta")));
    add(sql, values,
        util::FILTRO_PESQUISA(QStringLiteral("RECUR"), filter.resource, QStringLiteral("recurso")));
    add(sql, values, util::FILTRO_LISTA(filter.types, QStringLiteral("TIPO")));
    // Each column is matched by prefix. The link group and code get spaces turned into wildcards,
    // while the plan account is only trimmed. An empty prefix skips its column entirely.
    const QList<std::pair<QString, QString>> prefixes = {
        {QStringLiteral("VINGRUPO"), spacesAsAny(filter.linkGroup)},
        {QStringLiteral("VINCODIGO"), spacesAsAny(filter.linkCode)},
        {QStringLiteral("BALCO"), filter.plan.trimmed()}};
    for (const auto &[column, prefix] : prefixes) {
        if (prefix.isEmpty())
            continue;
        // The placeholder is the column name in lower case. For example, VINGRUPO with "10 2"
        // binds ":vingrupo" to "10_2%".
        sql += QStringLiteral(" AND %1 LIKE :%2").arg(column, column.toLower());
        values.insert(QLatin1Char(':') + column.toLower(), prefix + QLatin1Char('%'));
    }
    // The bank must match exactly after trimming. A blank bank matches any bank.
    if (!filter.bank.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND BANCO = :banco");
        values.insert(QStringLiteral(":banco"), filter.bank.trimmed());
    }
    sql += QStringLiteral(" ORDER BY RECUR");
    QSqlQuery query = data::SqlGateway::run(db, QStringLiteral("pesquisar as contas"), sql, values);
    QList<Account> accounts;
    while (query.next()) {
        const auto text = [&](int column) {
            return data::SqlValue::read(query, column).toString().trimmed();
        };
        // Fills the Account members in their declared order, not the SELECT order. BALCO is column
        // 6 and goes fourth, and the amounts in columns 3 to 5 come last.
        accounts.append({text(0), text(1), text(2), text(6), text(7), text(8), text(9), text(3),
                         text(4), text(5)});
    }
    return accounts;
}

bool BankAccountSearch::exists(const QSqlDatabase &db, const QString &account)
{
    // The typed account is trimmed before the lookup. The account counts as existing when the
    // lookup yields a valid value.
    return data::SqlGateway::scalar(db, QStringLiteral("procurar a conta bancária"),
                                    QStringLiteral("SELECT 1 FROM DESCON WHERE CONTA = ?"),
                                    {account.trimmed()})
        .isValid();
}

} // namespace zolt::annexes
