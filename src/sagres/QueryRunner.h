#pragma once

#include "sagres/RowCursor.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>

namespace zolt::sagres {

// A statement of a layout: SQL text with "?" placeholders and the values bound to them, in
// order. Values typed by a user or read from a file are always bound, never pasted in.
struct LayoutQuery
{
    QString sql;
    QVariantList values;
};

// Runs the statements of the layouts. open() streams the rows of a layout's statement, so that
// memory does not grow with a layout's records; select() returns every row of a small lookup.
// Tests give rows without a database by implementing select() alone.
class QueryRunner
{
public:
    virtual ~QueryRunner() = default;
    virtual QList<QSqlRecord> select(const LayoutQuery &query) = 0;
    virtual std::unique_ptr<RowCursor> open(const LayoutQuery &query)
    {
        return std::make_unique<ListRowCursor>(select(query));
    }
    // Like open(), for a long statement whose rows are written while the caller makes no other
    // call on the connection: a runner may read the next rows while the caller writes these.
    virtual std::unique_ptr<RowCursor> openAhead(const LayoutQuery &query) { return open(query); }
};

} // namespace zolt::sagres
