#pragma once

#include "demo/BulkInserter.h"
#include "demo/DemoJournal.h"
#include "demo/DemoModel.h"
#include "demo/DemoOptions.h"
#include "demo/DemoRandom.h"

#include <QMap>
#include <map>
#include <memory>

namespace zolt::demo {

// What the demo's generators share while they fill one suite database: the transaction, the
// prepared inserts, the journal, the random source and the registers written so far.
class DemoContext
{
public:
    DemoContext(const DemoOptions &options, DemoTransaction &transaction);

    const DemoOptions &options() const { return m_options; }
    int year() const { return m_options.year; }
    int scale() const { return m_options.scale; }
    DemoRandom &random() { return m_random; }
    DemoJournal &journal() { return m_journal; }
    DemoTransaction &transaction() { return m_transaction; }

    // The insert into a table, prepared on first use with the given columns.
    BulkInserter &table(const QString &name, const QStringList &columns);
    // The commitments table (DESPES): commitments, annulments and carried-over payables all
    // write the same columns in this order.
    BulkInserter &commitments();
    // Rows written per table, for the summary.
    QMap<QString, qint64> counts() const;

    int nextPkemp() { return ++m_pkemp; }
    int nextOrdpg() { return ++m_ordpg; }
    int nextRateio() { return ++m_rateio; }
    int nextFicha() { return ++m_ficha; }
    // Commitment numbers run per entity, as the suite numbers them.
    QString nextNempg(int empresa);

    QList<DemoSupplier> suppliers;
    QList<DemoBankAccount> accounts;
    QList<DemoFicha> fichas;
    QList<DemoRevenueFicha> revenueFichas;
    QStringList faults;

    const DemoBankAccount &mainAccount(int empresa) const;
    const DemoBankAccount &cashAccount(int empresa) const;

private:
    DemoOptions m_options;
    DemoTransaction &m_transaction;
    DemoRandom m_random;
    DemoJournal m_journal;
    std::map<QString, std::unique_ptr<BulkInserter>> m_tables;
    QMap<int, int> m_nempg;
    int m_pkemp = 0, m_ordpg = 0, m_rateio = 0, m_ficha = 0;
};

} // namespace zolt::demo
