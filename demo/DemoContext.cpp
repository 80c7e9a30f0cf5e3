/*
 * Implements the shared context: creating table inserters on demand, counting rows, numbering
 * commitments per entity and looking up bank accounts.
 */
#include "demo/DemoContext.h"

#include "demo/DemoText.h"

namespace zolt::demo {

DemoContext::DemoContext(const DemoOptions &options, DemoTransaction &transaction)
    : m_options(options), m_transaction(transaction), m_random(options.seed), m_journal(transaction)
{
}

// Only the first call for a name creates the inserter. Later calls return it with its original
// columns and ignore their own, so every writer of a table must use the same columns.
BulkInserter &DemoContext::table(const QString &name, const QStringList &columns)
{
    auto found = m_tables.find(name);
    if (found == m_tables.end())
        found = m_tables.emplace(name, std::make_unique<BulkInserter>(m_transaction, name, columns))
                    .first;
    return *found->second;
}

BulkInserter &DemoContext::commitments()
{
    return table(u("DESPES"),
                 cols("PKEMP,FICHA,NEMPG,DATAE,VADEM,TPEM,LICIT,PROCLIC,PRODU,CATEGORIA,GRUPO,"
                      "MODALIDADE,ELEMENTO,DESDOBRO,CATEC,CATEC_ANT,CODIF,VINGRUPO,VINCODIGO,"
                      "CODOBRA,CODLO_ANT,CFPRO_ANT,FRG,ANO_RESTO,PKEMPA,PROC"));
}

// The journal's line count is reported under CONDIA_TCE, replacing any table counted under that
// name.
QMap<QString, qint64> DemoContext::counts() const
{
    QMap<QString, qint64> result;
    for (const auto &[name, inserter] : m_tables)
        result.insert(name, inserter->count());
    result.insert(QStringLiteral("CONDIA_TCE"), m_journal.lines());
    return result;
}

// Numbering runs separately per entity: entity 3's first call gives 000001, and its next gives
// 000002 whatever other entities have drawn.
QString DemoContext::nextNempg(int empresa)
{
    return QStringLiteral("%1").arg(++m_nempg[empresa], 6, 10, QLatin1Char('0'));
}

// When the entity has no non-cash account, the first account of the list is returned, whoever owns
// it.
const DemoBankAccount &DemoContext::mainAccount(int empresa) const
{
    for (const DemoBankAccount &account : accounts)
        if (account.empresa == empresa && !account.cash)
            return account;
    return accounts.first();
}

const DemoBankAccount &DemoContext::cashAccount(int empresa) const
{
    for (const DemoBankAccount &account : accounts)
        if (account.empresa == empresa && account.cash)
            return account;
    return accounts.first();
}

} // namespace zolt::demo
