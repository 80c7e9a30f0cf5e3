#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zolt::util {

// Rows of cells as the command-line listings print them: aligned text columns, or CSV
// separated by semicolons.
class TextTable
{
public:
    // One line a row (no line break): every column but the last padded to its widest cell
    // plus two blanks.
    static QStringList alignedLines(const QList<QStringList> &rows);

    // The cell as CSV carries it: quoted, with its quotes doubled, when it holds a separator,
    // a quote or a line break.
    static QString csvCell(const QString &value);

    // One line a row, each ended by '\n'.
    static QString csv(const QList<QStringList> &rows);
};

} // namespace zolt::util
