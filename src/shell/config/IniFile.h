#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

namespace zolt::config {

// A Windows INI file read the way Windows reads it: section and key names compared without
// regard to case, values trimmed, a missing key reads as its default.
//
// Text encoding: the suite's installer writes its INI files in Windows-1252, while files
// written on this platform (the demo workspace, an editor) are UTF-8. A file whose bytes are
// valid UTF-8 (with or without a byte-order mark) is read as UTF-8, any other as
// Windows-1252. Accented text in Windows-1252 is practically never valid UTF-8, so the two
// cannot be confused, and plain ASCII reads the same either way.
//
// The object holds what was read at load time; callers that must see edits load again.
class IniFile
{
public:
    enum class Status {
        Loaded,     // the file was read
        Missing,    // there is no such file: every key reads as its default
        Unreadable, // the file exists but could not be read: every key reads as its default
    };

    IniFile();

    static IniFile load(const QString &path);

    // The file named fileName in folder, its name compared without regard to case: asking for
    // "ZOLT.INI" finds "zolt.ini" or "Zolt.ini". An exact match wins; among other matches the
    // first in name order. Empty when there is none.
    static QString findFile(const QString &folder, const QString &fileName);

    Status status() const { return m_status; }
    QString path() const { return m_path; }

    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    // Key names of a section as the file writes them, in file order.
    QStringList keys(const QString &section) const;

    // Sets keys of one section in the file at path, creating the file when missing and keeping
    // every other section, key and comment. An existing key keeps its place. The file is written as
    // UTF-8 (which load() reads back) and replaced only when complete. Throws ConfigError with a
    // Portuguese message when it cannot be written.
    static void writeValues(const QString &path, const QString &section,
                            const QList<std::pair<QString, QString>> &values);

private:
    struct Data;
    std::shared_ptr<const Data> m_data;
    Status m_status = Status::Missing;
    QString m_path;
};

} // namespace zolt::config
