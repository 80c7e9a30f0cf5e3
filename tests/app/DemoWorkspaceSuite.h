#pragma once

#include "support/TempDir.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace zolt::test {

// A test suite over one demo workspace, made once in a temporary folder because creating it is
// the slow part. Each test points the program at it through ZOLT_HOME.
class DemoWorkspaceSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The demo's program folder.
    static QString workspace();
    // A path in the suite's temporary folder, beside the workspace.
    static QString filePath(const QString &name);

private:
    static std::unique_ptr<TempDir> s_dir;
};

} // namespace zolt::test
