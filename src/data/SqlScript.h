#pragma once

#include <QString>
#include <QStringList>

namespace zolt::data {

// Splits an SQL script into statements the way Firebird's own script tool does: statements end
// with the current terminator (";" by default), "SET TERM x ;" changes it for procedure and
// trigger bodies, and terminators inside strings, quoted names and comments do not count.
class SqlScript
{
public:
    struct Statement
    {
        QString text;
        int line = 0; // line of the script where the statement starts (1-based)
    };

    static QList<Statement> split(const QString &script);
};

} // namespace zolt::data
