#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace zolt::sagres {

// A statement of a layout: SQL text with "?" placeholders and the values bound to them, in
// order. Values typed by a user or read from a file are always bound, never pasted in.
struct LayoutQuery
{
    QString sql;
    QVariantList values;
};

// Runs the statements of the layouts and returns every row, so that a layout knows its record
// count before it writes (the progress bar needs it). Tests give rows without a database.
class QueryRunner
{
public:
    virtual ~QueryRunner() = default;
    virtual QList<QSqlRecord> select(const LayoutQuery &query) = 0;
};

} // namespace zolt::sagres
