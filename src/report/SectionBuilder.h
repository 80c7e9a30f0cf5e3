#pragma once

#include "report/Decimal.h"
#include "report/TableReport.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace zolt::report {

// Turns the rows of a query, already in group order, into nested sections: one level per
// grouping, each with a header and a footer that see the group's first and last rows and its
// sums (taken exactly, in Decimal), and one detail line per row at the innermost level.
//
//   SectionBuilder builder({"DEBIT", "CREDIT"}, [](const Row &row) { return line(row); });
//   builder.addLevel({[](const Row &r) { return r.value("CONTA").toString(); }, header, footer});
//   TableSection body = builder.build(rows, &grandTotal);
class SectionBuilder
{
public:
    using Row = QVariantMap;

    // What a level's header and footer (and the report's totals) see of a group.
    struct Group
    {
        QString key;
        const Row *first = nullptr;
        const Row *last = nullptr;
        int rowCount = 0;
        QList<Decimal> sums; // one per summed field, in the builder's order

        Decimal sum(int field) const { return sums.value(field); }
    };

    using Lines = std::function<QList<TableLine>(const Group &)>;

    struct Level
    {
        std::function<QString(const Row &)> key;
        Lines header;
        Lines footer;
        bool newPage = false;
        bool keepTogether = false;
        // A group this says to hide prints nothing (its rows still count in the outer groups).
        std::function<bool(const Group &)> hidden = {};
    };

    SectionBuilder(QStringList summedFields, std::function<TableLine(const Row &)> detail)
        : m_summed(std::move(summedFields)), m_detail(std::move(detail))
    {
    }

    void addLevel(Level level) { m_levels.append(std::move(level)); }
    // Every other detail line shaded, counted over the whole report.
    void setShadeAlternate(bool shade) { m_shade = shade; }

    // The sections of rows; the whole set's sums go to grand when given.
    TableSection build(const QList<Row> &rows, Group *grand = nullptr) const;

    // The summed values of one row, in the builder's order.
    QList<Decimal> valuesOf(const Row &row) const;

private:
    struct Range
    {
        qsizetype begin;
        qsizetype end;
    };
    Group groupOf(const QList<Row> &rows, Range range, const QString &key) const;
    void fill(TableSection &section, const QList<Row> &rows, Range range, int level,
              int &detailNumber) const;

    QStringList m_summed;
    std::function<TableLine(const Row &)> m_detail;
    QList<Level> m_levels;
    bool m_shade = false;
};

} // namespace zolt::report
