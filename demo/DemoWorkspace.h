#pragma once

#include "demo/DemoOptions.h"

#include <QStringList>
#include <functional>

namespace zolt::demo {

// Creates a complete demo workspace: ZOLT.INI in local mode, the year's suite database with
// the demo municipality, the accounting-plan database and the court's table files.
// Either everything is created or nothing is left: a failure removes what was made.
class DemoWorkspace
{
public:
    using Progress = std::function<void(const QString &)>;

    // Returns the summary ("name: value" lines). Throws DemoError with a Portuguese message.
    static QStringList create(const DemoOptions &options, const Progress &progress = {});

    static QString suiteDatabaseFile(const DemoOptions &options);
    static QString planDatabaseFile(const DemoOptions &options);
    // The file that marks a folder as a workspace made here: only such a folder may be
    // replaced with --force.
    static QString markerFileName() { return QStringLiteral(".zolt-demo"); }
};

} // namespace zolt::demo
