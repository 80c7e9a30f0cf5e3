/*
 * Checks TESTA_BANCO, which reports whether a database file opens in the folder a path code
 * resolves to, using databases that SuiteWorkspace creates on the Firebird target. A file in the
 * wrong folder, a rejected password and a missing ZOLT.INI each give false rather than an
 * exception.
 */
#include "ConfigTestEnvironment.h"
#include "SuiteWorkspace.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/PathCodes.h"
#include "support/FirebirdTestTarget.h"

#include <QFile>

#include <gtest/gtest.h>

using zolt::config::TESTA_BANCO;
using zolt::test::ConfigTestEnvironment;
using zolt::test::SuiteWorkspace;

TEST(TestaBanco, OpensTheDatabaseInTheServerViewOfTheCodesFolder)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    ConfigTestEnvironment env;
    SuiteWorkspace workspace(env);
    workspace.createSuiteDatabase();
    workspace.createPlanDatabase();

    // "D" and "TD" are turned into "B" and "TB", as start-up passes them.
    EXPECT_TRUE(TESTA_BANCO(QStringLiteral("ZOLT2014.FDB"), QStringLiteral("D")));
    EXPECT_TRUE(TESTA_BANCO(QStringLiteral("ZOLT2014.FDB"), QStringLiteral("B")));
    EXPECT_TRUE(TESTA_BANCO(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("TD")));
    EXPECT_TRUE(TESTA_BANCO(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("td")));
    // No 2015 database exists in the ARQ2014 folder.
    EXPECT_FALSE(TESTA_BANCO(QStringLiteral("ZOLT2015.FDB"), QStringLiteral("D")));
    // The plan database lives under TABDEF, not in the year folder.
    EXPECT_FALSE(TESTA_BANCO(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("D")));
}

TEST(TestaBanco, FalseWithoutConfigurationOrWithAWrongServerPassword)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    ConfigTestEnvironment env;
    SuiteWorkspace workspace(env);
    workspace.createSuiteDatabase();
    ASSERT_TRUE(TESTA_BANCO(QStringLiteral("ZOLT2014.FDB"), QStringLiteral("D")));

    // The password check runs only against a server target.
    if (zolt::test::FirebirdTestTarget::isServer()) {
        // The embedded engine does not check passwords; a server does.
        ConfigTestEnvironment::writeFile(env.programFolder() + QStringLiteral("zolt-tcepi.ini"),
                                         "[Banco]\nSenha=errada\n");
        EXPECT_FALSE(TESTA_BANCO(QStringLiteral("ZOLT2014.FDB"), QStringLiteral("D")));
    }
    // Without ZOLT.INI no folder can be resolved, and the result is false.
    QFile::remove(env.programFolder() + QStringLiteral("ZOLT.INI"));
    EXPECT_FALSE(TESTA_BANCO(QStringLiteral("ZOLT2014.FDB"), QStringLiteral("D")));
}
