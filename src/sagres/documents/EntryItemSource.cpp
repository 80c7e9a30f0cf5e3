#include "sagres/documents/EntryItemSource.h"

#include "pcasp/FragmentSplice.h"
#include "sagres/GenerationError.h"

namespace zolt::sagres {

namespace {

const QString kSum = QStringLiteral(
    "CAST(SUM(COALESCE(CONDIA_TCE.CREDI,0)-COALESCE(CONDIA_TCE.DEBIT,0)) AS NUMERIC(14,2))");
const QString kKindCode =
    QStringLiteral("CASE WHEN CONPLA_TCE.ESPECIFIC IS NULL OR CONPLA_TCE.ESPECIFIC = '' THEN '(0)' "
                   "ELSE TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) END");

QString leadingColumns()
{
    return QStringLiteral("CASE WHEN ") + kSum +
           QStringLiteral(" >= 0 THEN '2' ELSE '1' END AS TIPONATULANCAMENTO, ") + kKindCode +
           QStringLiteral(" AS ESPECIFIC, ") + kSum + QStringLiteral(" AS VALOR, ");
}

QString fromAndKind()
{
    return QStringLiteral(" FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = "
                          "CONDIA_TCE.BALCO WHERE (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR "
                          "4)) = ?) ");
}

struct Fragments
{
    QString select;
    QString groupBy;
};

class FragmentCache
{
public:
    explicit FragmentCache(const pcasp::IPCASP &engine) : m_engine(engine) {}
    const Fragments &of(int kind)
    {
        auto it = m_cache.find(kind);
        if (it == m_cache.end()) {
            it = m_cache.insert(kind, Fragments{pcasp::requireFragment(m_engine, kind, "S"),
                                                pcasp::requireFragment(m_engine, kind, "G")});
        }
        return *it;
    }

private:
    const pcasp::IPCASP &m_engine;
    QHash<int, Fragments> m_cache;
};

class PerEntrySource : public EntryItemSource
{
public:
    PerEntrySource(QueryRunner &queries, const pcasp::IPCASP &engine)
        : m_queries(queries), m_fragments(engine)
    {
    }
    QList<QSqlRecord> rows(int kind, const QString &tipo, int sequencia) override
    {
        const Fragments &f = m_fragments.of(kind);
        return m_queries.select(entryQuery(f.select, f.groupBy, tipo, sequencia));
    }

private:
    QueryRunner &m_queries;
    FragmentCache m_fragments;
};

// One open statement per kind code, read forward as the entries advance. Only the current
// entry's rows of each kind are held.
class SetSource : public EntryItemSource
{
public:
    SetSource(QueryRunner &queries, const pcasp::IPCASP &engine, int first, int last)
        : m_queries(queries), m_fragments(engine), m_first(first), m_last(last)
    {
    }

    // Every statement is opened at once, in the order of first use; with a runner that reads
    // ahead the engine works through them while the first entries are written.
    void expect(const QList<std::pair<int, QString>> &kinds) override
    {
        for (const auto &[kind, tipo] : kinds)
            stream(kind, tipo);
    }

    QList<QSqlRecord> rows(int kind, const QString &tipo, int sequencia) override
    {
        Stream &s = stream(kind, tipo);
        if (s.current == sequencia)
            return s.rows;
        if (sequencia < s.current) {
            throw GenerationError(
                QStringLiteral("Lançamento %1 pedido fora de ordem na conta corrente %2.")
                    .arg(sequencia)
                    .arg(tipo));
        }
        s.current = sequencia;
        s.rows.clear();
        // The entry number is the statement's first column.
        while (s.hasAhead || advance(s)) {
            const int seq = s.ahead.value(0).toInt();
            if (seq > sequencia)
                break;
            if (seq == sequencia)
                s.rows.append(std::move(s.ahead));
            s.hasAhead = false;
        }
        return s.rows;
    }

private:
    struct Stream
    {
        std::unique_ptr<RowCursor> cursor;
        QSqlRecord ahead;
        bool hasAhead = false;
        bool ended = false;
        int current = -1;
        QList<QSqlRecord> rows;
    };

    Stream &stream(int kind, const QString &tipo)
    {
        auto it = m_streams.find(tipo);
        if (it == m_streams.end()) {
            const Fragments &f = m_fragments.of(kind);
            auto s = std::make_shared<Stream>();
            s->cursor =
                m_queries.openAhead(periodQuery(f.select, f.groupBy, tipo, m_first, m_last));
            it = m_streams.insert(tipo, s);
        }
        return **it;
    }

    static bool advance(Stream &s)
    {
        if (s.ended)
            return false;
        s.hasAhead = s.cursor->next(s.ahead);
        if (!s.hasAhead) {
            s.ended = true;
            s.cursor.reset();
        }
        return s.hasAhead;
    }

    QueryRunner &m_queries;
    FragmentCache m_fragments;
    int m_first;
    int m_last;
    QHash<QString, std::shared_ptr<Stream>> m_streams;
};

} // namespace

LayoutQuery EntryItemSource::entryQuery(const QString &select, const QString &groupBy,
                                        const QString &tipo, int sequencia)
{
    return LayoutQuery{QStringLiteral("SELECT ") + leadingColumns() + select + fromAndKind() +
                           QStringLiteral("AND (CONDIA_TCE.SEQ_SAGRES = ?) GROUP BY ") + kKindCode +
                           QStringLiteral(", ") + groupBy,
                       {tipo, sequencia}};
}

// Every line the statement keeps has an account whose kind code is tipo, so the code is the
// same in all its groups: it is neither grouped nor sorted by, which spares the engine working
// it out for every line's sort key, and not selected (no item reads it). The nature's literals
// are in the journal's character set, which spares converting each group's. The groups and
// their order are those of the entry's own statement.
LayoutQuery EntryItemSource::periodQuery(const QString &select, const QString &groupBy,
                                         const QString &tipo, int first, int last)
{
    return LayoutQuery{QStringLiteral("SELECT CONDIA_TCE.SEQ_SAGRES AS SEQ_SAGRES, CASE WHEN ") +
                           kSum +
                           QStringLiteral(" >= 0 THEN _WIN1252 '2' ELSE _WIN1252 '1' END AS "
                                          "TIPONATULANCAMENTO, ") +
                           kSum + QStringLiteral(" AS VALOR, ") + select + fromAndKind() +
                           QStringLiteral("AND (CONDIA_TCE.SEQ_SAGRES BETWEEN ? AND ?) GROUP BY "
                                          "CONDIA_TCE.SEQ_SAGRES, ") +
                           groupBy + QStringLiteral(" ORDER BY CONDIA_TCE.SEQ_SAGRES, ") + groupBy,
                       {tipo, first, last}};
}

std::unique_ptr<EntryItemSource> EntryItemSource::create(EntryStrategy strategy,
                                                         QueryRunner &queries,
                                                         const pcasp::IPCASP &engine, int first,
                                                         int last)
{
    if (strategy == EntryStrategy::PerEntry)
        return std::make_unique<PerEntrySource>(queries, engine);
    return std::make_unique<SetSource>(queries, engine, first, last);
}

} // namespace zolt::sagres
