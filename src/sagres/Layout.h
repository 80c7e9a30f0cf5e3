#pragma once

#include "sagres/QueryRunner.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace zolt::sagres {

class DocumentWriter;
class LayoutScope;
struct RunContext;

// One record layout of a SAGRES document. A layout states only what is its own: its title and
// name, its query, the checks of a record and the elements of a record. Status lines, progress,
// cancel and the order of all this are LayoutRunner's, the same for every layout.
class Layout
{
public:
    virtual ~Layout() = default;

    virtual QString title() const = 0; // shown while it runs, e.g. "1. ORCAMENTO"
    virtual QString name() const = 0;  // its status line, e.g. "Orcamento"

    // The query of the month; nullopt when the layout is not sent this month.
    virtual std::optional<LayoutQuery> query(const RunContext &run) const = 0;

    // The query found nothing (not called when the layout is not sent this month).
    virtual void noRecords(LayoutScope &scope) { (void)scope; }

    // Checks of one record: each failure goes to scope.error(); the record is still written.
    virtual void check(const QSqlRecord &record, LayoutScope &scope)
    {
        (void)record;
        (void)scope;
    }

    // The columns that name a record to the user when the document refuses one of its values,
    // e.g. {"NEMPG", "EMPRESA"}; none: the statement's first column.
    virtual QStringList keyColumns() const { return {}; }

    // The elements of one record, appended under the document's root.
    virtual void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) = 0;
};

} // namespace zolt::sagres
