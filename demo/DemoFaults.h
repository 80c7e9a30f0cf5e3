#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zolt::demo {

// Named sets of faults laid on a finished demo workspace, each made to trip one consistency
// check of a generation run, for trying the checks one at a time (`demo --faults NAME`). The
// sets marked by default go into every workspace made without named sets: they trip checks that
// report (and ask whether to go on), so that a user sees such a report; a workspace made for
// chosen sets carries those alone, so that each trips its own check.
class DemoFaults
{
public:
    struct Fault
    {
        const char *name;
        int check;         // the consistency check it trips
        const char *month; // a month whose run trips it
        const char *description;
        bool byDefault;
        QStringList (*statements)(int year); // SQL run in one transaction; may be empty
        const char *courtFileRemoved;        // a court table file taken away, or null
        // Faults made by a routine of their own (inside the same transaction); returns their
        // summary lines.
        QStringList (*apply)(QSqlDatabase &db, int year) = nullptr;
    };

    static const QList<Fault> &all();
    static const Fault *find(const QString &name);
    // Throws DemoError naming the unknown set and listing the known ones.
    static void validate(const QStringList &names);

    // The database part of the named sets (the default ones when none is named and defaults is
    // set), in registry order, in one transaction. Returns the summary lines ("falha proposital:
    // ...").
    static QStringList applyToDatabase(QSqlDatabase &db, int year, const QStringList &names,
                                       bool defaults = true);
    // The file part of the named sets (court tables taken away from the workspace's folder).
    static void applyToFiles(const QString &courtTablesFolder, const QStringList &names);

    // The help text of the option: one line per set.
    static QString listing();
};

} // namespace zolt::demo
