#include "DemoWorkspaceSuite.h"

#include "demo/DemoWorkspace.h"

namespace zolt::test {

std::unique_ptr<TempDir> DemoWorkspaceSuite::s_dir;

void DemoWorkspaceSuite::SetUpTestSuite()
{
    s_dir = std::make_unique<TempDir>();
    demo::DemoOptions options;
    options.dir = workspace();
    // The window tests follow runs without questions; the reports of the checks are tried on
    // faults of their own.
    options.reportFaults = false;
    demo::DemoWorkspace::create(options);
}

void DemoWorkspaceSuite::TearDownTestSuite()
{
    s_dir.reset();
}

void DemoWorkspaceSuite::SetUp()
{
    qputenv("ZOLT_HOME", workspace().toLocal8Bit());
}

void DemoWorkspaceSuite::TearDown()
{
    qunsetenv("ZOLT_HOME");
}

QString DemoWorkspaceSuite::workspace()
{
    return filePath(QStringLiteral("demo"));
}

QString DemoWorkspaceSuite::filePath(const QString &name)
{
    return s_dir->filePath(name);
}

} // namespace zolt::test
