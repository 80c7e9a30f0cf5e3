/*
 * Makes a uniquely named folder under /tmp (QTemporaryDir fills in XXXXXX) and grants read, write
 * and enter to owner, group and others.
 */
#include "support/TempDir.h"

#include <QFile>

namespace zolt::test {

TempDir::TempDir() : m_dir(QStringLiteral("/tmp/zolt-test-XXXXXX"))
{
    QFile::setPermissions(
        m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
}

} // namespace zolt::test
