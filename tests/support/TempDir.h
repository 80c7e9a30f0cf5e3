#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zolt::test {

// A temporary folder removed after the test. It is world-writable so that a Firebird server
// running under its own account can create databases in it.
class TempDir
{
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace zolt::test
