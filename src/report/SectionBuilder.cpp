/*
 * Builds nested TableSections from rows already sorted for grouping. build() calls fill() on the
 * whole range. At each level fill() cuts the range into runs of adjacent rows with the same key,
 * builds the group's sums, asks for the header, recurses into the run, then asks for the footer.
 * At the innermost level each row becomes one detail line, and a counter passed by reference
 * through the recursion decides the alternate shading.
 */
#include "report/SectionBuilder.h"

namespace zolt::report {

QList<Decimal> SectionBuilder::valuesOf(const Row &row) const
{
    QList<Decimal> values;
    values.reserve(m_summed.size());
    for (const QString &field : m_summed)
        values.append(Decimal::fromVariant(row.value(field)));
    return values;
}

// first and last point into rows and stay valid only while rows lives. An empty range leaves them
// null and the sums default-constructed.
SectionBuilder::Group SectionBuilder::groupOf(const QList<Row> &rows, Range range,
                                              const QString &key) const
{
    Group group;
    group.key = key;
    group.rowCount = int(range.end - range.begin);
    group.sums = QList<Decimal>(m_summed.size());
    if (range.begin < range.end) {
        group.first = &rows[range.begin];
        group.last = &rows[range.end - 1];
    }
    for (qsizetype i = range.begin; i < range.end; ++i) {
        const QList<Decimal> values = valuesOf(rows[i]);
        for (qsizetype f = 0; f < values.size(); ++f)
            group.sums[f] += values[f];
    }
    return group;
}

void SectionBuilder::fill(TableSection &section, const QList<Row> &rows, Range range, int level,
                          int &detailNumber) const
{
    if (level >= m_levels.size()) {
        section.details.reserve(range.end - range.begin);
        for (qsizetype i = range.begin; i < range.end; ++i) {
            TableLine line = m_detail(rows[i]);
            line.shaded = m_shade && detailNumber % 2 == 1;
            ++detailNumber;
            section.details.append(std::move(line));
        }
        return;
    }
    const Level &levelRule = m_levels[level];
    qsizetype begin = range.begin;
    // Only adjacent equal keys form a group: keys A, A, B, A make three groups, A(2), B and A.
    while (begin < range.end) {
        const QString key = levelRule.key(rows[begin]);
        qsizetype end = begin + 1;
        while (end < range.end && levelRule.key(rows[end]) == key)
            ++end;
        const Group group = groupOf(rows, {begin, end}, key);
        // A hidden group's rows make no details and do not advance detailNumber, but they were
        // already summed in the outer group.
        if (!levelRule.hidden || !levelRule.hidden(group)) {
            TableSection child;
            child.newPage = levelRule.newPage;
            child.keepTogether = levelRule.keepTogether;
            if (levelRule.header)
                child.header = levelRule.header(group);
            // The header is asked for before the rows and the footer after them, both with the
            // same group.
            fill(child, rows, {begin, end}, level + 1, detailNumber);
            if (levelRule.footer)
                child.footer = levelRule.footer(group);
            section.children.append(std::move(child));
        }
        begin = end;
    }
}

TableSection SectionBuilder::build(const QList<Row> &rows, Group *grand) const
{
    TableSection body;
    // The count starts at 0, so the first detail line is unshaded.
    int detailNumber = 0;
    fill(body, rows, {0, rows.size()}, 0, detailNumber);
    if (grand)
        *grand = groupOf(rows, {0, rows.size()}, QString());
    return body;
}

} // namespace zolt::report
