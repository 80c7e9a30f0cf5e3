/*
 * Answers the monthly balance window. view checks the request, reads the entity's TIPO from
 * TABEMPRESA, and picks a Scope with scopeFor. It then runs query, which returns one detail row
 * per period and account followed by a total row. Rows are cleared at the start of every view, so
 * a failed call never leaves the previous result in rows(). Each outcome is also told to the user
 * through the Prompter. formatMoney stands apart as the display form of the decimal texts in those
 * rows.
 */
#include "corrections/AccountBalanceCheck.h"

#include "data/QueryReader.h"
#include "util/TextRoutines.h"

#include <algorithm>

namespace zolt::corrections {

namespace {

const QString kAttention = QStringLiteral("Atenção");

// Trimmed text must parse as an int: " 12 " passes, while "12a" and an empty text fail.
bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

// Each fragment holds exactly one placeholder, which takes the entity or unit value. ManagingUnit
// matches entities whose CODAUDESP equals the unit, plus journal lines with no UG at all.
// EntityOrZero also takes lines of UG 0.
QString restriction(AccountBalanceCheck::Scope scope)
{
    switch (scope) {
    case AccountBalanceCheck::Scope::Entity:
        return QStringLiteral("C.UG = ?");
    case AccountBalanceCheck::Scope::ManagingUnit:
        return QStringLiteral("(C.UG IN (SELECT E.EMPRESA FROM TABEMPRESA E WHERE E.CODAUDESP = ?) "
                              "OR C.UG IS NULL)");
    case AccountBalanceCheck::Scope::EntityOrZero:
        return QStringLiteral("(C.UG = 0 OR C.UG = ?)");
    }
    return {};
}

} // namespace

AccountBalanceCheck::AccountBalanceCheck(const QSqlDatabase &db, shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

// Truncates rather than rounds to two decimals. Trace of "-1234567.5": sign dropped, whole
// "1234567", fraction "5" padded to "50". The grouping loop inserts at 4 and then at 1, giving
// "1.234.567". The result is "-1.234.567,50".
QString AccountBalanceCheck::formatMoney(const QString &decimal)
{
    QString text = decimal.trimmed();
    if (text.isEmpty())
        return text;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    QString fraction = text.section(QLatin1Char('.'), 1, 1).left(2);
    while (fraction.size() < 2)
        fraction += QLatin1Char('0');
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // Inserting from the right keeps the earlier positions valid, because each insertion lands to
    // the right of the next one.
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    // A zero amount such as "-0.001" loses its sign and shows "0,00".
    const bool zero =
        whole.count(QLatin1Char('0')) + whole.count(QLatin1Char('.')) == whole.size() &&
        fraction == QLatin1String("00");
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') +
           fraction;
}

// Only type "1" depends on the consolidated flag; every other type, including an empty one,
// restricts to the entity itself.
AccountBalanceCheck::Scope AccountBalanceCheck::scopeFor(const QString &entityType,
                                                         bool consolidated)
{
    if (entityType.trimmed() != QLatin1String("1"))
        return Scope::Entity;
    return consolidated ? Scope::ManagingUnit : Scope::EntityOrZero;
}

bool AccountBalanceCheck::validate(const Request &request)
{
    if (request.entity.trimmed().isEmpty()) {
        m_prompter.message(QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!"), kAttention,
                           shell::MessageIcon::Information);
        return false;
    }
    if (request.unit.trimmed().isEmpty()) {
        m_prompter.message(QStringLiteral("Unidade Gestora, Não Pode Ficar Vázio!"), kAttention,
                           shell::MessageIcon::Information);
        return false;
    }
    // The account text passed through util::SO_NUMEROS must be longer than 8 characters.
    if (util::SO_NUMEROS(request.account).size() <= 8) {
        m_prompter.message(QStringLiteral("Preenha a Conta Contábel por completo!"), kAttention,
                           shell::MessageIcon::Information);
        return false;
    }
    return true;
}

bool AccountBalanceCheck::view(const Request &request)
{
    m_rows.clear();
    if (!validate(request))
        return false;
    QString type;
    // A non-numeric entity skips the lookup, leaves the type empty and ends in the "Tipo da
    // Entidade" warning.
    if (isNumber(request.entity)) {
        const data::QueryReader::Result entity = data::QueryReader::read(
            m_db, QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = ?"),
            QVariantList{request.entity.trimmed().toInt()});
        if (!entity.rows.isEmpty())
            type = entity.rows.first().value(0).toString().trimmed();
    }
    if (type.isEmpty()) {
        m_prompter.message(QStringLiteral("Tipo da Entidade Não Definido!\rEntre no módulo contas, "
                                          "no menu \"Cadastro Auxiliares\" - \"14-Entidades "
                                          "Contábeis\" - \"TIPO DE ENTIDADE\""),
                           QStringLiteral("Lançamento interrompido!!!"),
                           shell::MessageIcon::Warning);
        return false;
    }
    const Scope scope = scopeFor(type, request.consolidated);
    // The unit code is bound only for ManagingUnit; both other scopes bind the entity number.
    const QString value = scope == Scope::ManagingUnit ? request.unit : request.entity;
    // A managing-unit code that is not a number names no entity: nothing is found.
    if (isNumber(value))
        m_rows = query(m_db, util::SO_NUMEROS(request.account), scope, value.trimmed().toInt());
    // The total row is there even when no journal line matched.
    if (std::none_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return row.grupo == 1; }))
        m_rows.clear();
    if (m_rows.isEmpty()) {
        m_prompter.message(QStringLiteral("Nenhum Item Encontrado para a Conta: ") +
                               request.account,
                           kAttention, shell::MessageIcon::Warning);
        return false;
    }
    m_prompter.message(QStringLiteral("Resultado Apurado com Sucesso!"), kAttention,
                       shell::MessageIcon::Information);
    return true;
}

QList<AccountBalanceCheck::Row> AccountBalanceCheck::query(const QSqlDatabase &db,
                                                           const QString &accountDigits,
                                                           Scope scope, int entityOrUnit)
{
    // STARTING WITH a bound prefix lets the engine walk the index on BALCO. A missing debit
    // or credit counts as zero in the balance instead of dropping the line from it.
    const QString where =
        QStringLiteral(" WHERE C.BALCO STARTING WITH ? AND ") + restriction(scope);
    // The where clause is substituted twice, into the detail subquery and the total, which is why
    // the bind list repeats account and value as a pair. MOVIMENTO maps IE below 32 to the month
    // of DATAE, 32 and 33 to 13, 34 to 14 and the rest to 0, so IE 33 falls under 13. ORDER BY 1
    // keeps the total after all detail rows.
    const QString sql =
        QStringLiteral(
            "SELECT 1 AS GRUPO, X.MOVIMENTO, X.BALCO, P.TITCO, "
            "CAST(SUM(X.DEBIT) AS NUMERIC(14,2)) AS DEBIT, "
            "CAST(SUM(X.CREDI) AS NUMERIC(14,2)) AS CREDI, "
            "CAST(SUM(COALESCE(X.CREDI, 0) - COALESCE(X.DEBIT, 0)) AS NUMERIC(14,2)) AS "
            "SALDO_CONTA "
            "FROM (SELECT CASE WHEN C.IE < 32 THEN EXTRACT(MONTH FROM C.DATAE) "
            "WHEN C.IE IN (32, 33) THEN 13 WHEN C.IE = 34 THEN 14 ELSE 0 END AS MOVIMENTO, "
            "C.BALCO, C.DEBIT, C.CREDI FROM CONDIA_TCE C%1) X "
            "LEFT JOIN CONPLA_TCE P ON P.BALCO = X.BALCO "
            "GROUP BY X.MOVIMENTO, X.BALCO, P.TITCO "
            "UNION ALL "
            "SELECT 2, NULL, 'TOTAL ', NULL, CAST(SUM(C.DEBIT) AS NUMERIC(14,2)), "
            "CAST(SUM(C.CREDI) AS NUMERIC(14,2)), "
            "CAST(SUM(COALESCE(C.CREDI, 0) - COALESCE(C.DEBIT, 0)) AS NUMERIC(14,2)) "
            "FROM CONDIA_TCE C%1 "
            "ORDER BY 1, 2, 3")
            .arg(where);
    const data::QueryReader::Result result = data::QueryReader::read(
        db, sql, QVariantList{accountDigits, entityOrUnit, accountDigits, entityOrUnit});
    QList<Row> rows;
    // Indexes follow the SELECT's column order; a NULL debit or credit sum turns into an empty
    // text.
    for (const QList<QVariant> &values : result.rows) {
        Row row;
        row.grupo = values.at(0).toInt();
        row.movimento = values.at(1);
        row.balco = values.at(2).toString();
        row.titco = values.at(3).toString();
        row.debit = values.at(4).toString();
        row.credi = values.at(5).toString();
        row.accountBalance = values.at(6).toString();
        rows.append(row);
    }
    return rows;
}

} // namespace zolt::corrections
