#pragma once

#include "sagres/QueryRunner.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <memory>
#include <utility>

namespace zolt::pcasp {
class IPCASP;
}

namespace zolt::sagres {

// How the accounting entries obtain the account-detail rows of an entry and kind.
enum class EntryStrategy {
    Set,      // one statement per kind for the whole period, read alongside the entries
    PerEntry, // one statement per entry and kind
};

// The rows of one entry's kind, in the order the layout's statement returns them. Entries
// are asked for in ascending order of their numbers; an entry may be asked for again at once
// (an entry written once per reversal flag, movement type or unit).
class EntryItemSource
{
public:
    virtual ~EntryItemSource() = default;
    // kind: the fragments' kind; tipo: the entry's kind code, "(0)" ... "(21)".
    virtual QList<QSqlRecord> rows(int kind, const QString &tipo, int sequencia) = 0;
    // The kinds (fragments' kind, kind code) that will be asked for, in the order of their first
    // use: a source may start their statements before they are needed.
    virtual void expect(const QList<std::pair<int, QString>> &kinds) { Q_UNUSED(kinds); }

    // The account-detail statement of one entry and kind code: its value and nature, then the
    // engine's select list of the kind, grouped by the kind's group-by list.
    static LayoutQuery entryQuery(const QString &select, const QString &groupBy,
                                  const QString &tipo, int sequencia);
    // The same for every entry numbered from first to last, grouped also by the entry number
    // and ordered by it and then by the groups, so that each entry's rows come in the order
    // of its own statement.
    static LayoutQuery periodQuery(const QString &select, const QString &groupBy,
                                   const QString &tipo, int first, int last);

    // strategy's source over queries, with the engine's fragments; first and last are the
    // lowest and highest entry numbers that will be asked for.
    static std::unique_ptr<EntryItemSource> create(EntryStrategy strategy, QueryRunner &queries,
                                                   const pcasp::IPCASP &engine, int first,
                                                   int last);
};

} // namespace zolt::sagres
