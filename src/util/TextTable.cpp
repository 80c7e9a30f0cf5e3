/*
 * Formats rows of cells for command-line output in two forms. alignedLines first turns line breaks
 * into spaces, then measures the widest cell of each column and pads every cell of a row but the
 * last. csv joins the cells with semicolons after csvCell has quoted those that need it.
 */
#include "util/TextTable.h"

#include <algorithm>

namespace zolt::util {

namespace {

// A line break typed into a value would split the table's row; on screen it is a space.
QString oneLine(QString cell)
{
    // The pair is replaced first, so a CRLF gives one space rather than two.
    cell.replace(QLatin1String("\r\n"), QLatin1String(" "));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cell;
}

} // namespace

QStringList TextTable::alignedLines(const QList<QStringList> &input)
{
    QList<QStringList> rows;
    for (const QStringList &row : input) {
        QStringList cells;
        for (const QString &cell : row)
            cells << oneLine(cell);
        rows << cells;
    }
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Rows may differ in length; a column's width starts at the first row long enough to
            // reach it.
            if (i == widths.size())
                widths << 0;
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        lines << line;
    }
    return lines;
}

QString TextTable::csvCell(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    // Example: a"b is written as "a""b" between quotes.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString TextTable::csv(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &value : row)
            cells << csvCell(value);
        text += cells.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return text;
}

} // namespace zolt::util
