#pragma once

#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>

namespace zolt::test {

// A test suite's own suite database, made once from the suite's schema and the extras its
// tests need (refusals to provoke, rows), and a connection to it opened for each test.
//
//   static void SetUpTestSuite() { createSuite(kExtras, QStringLiteral("teste")); }
//   void SetUp() override { ZOLT_REQUIRE_FIREBIRD_TARGET(); connect(); ... }
class SuiteDatabaseTest : public ::testing::Test
{
protected:
    static void createSuite(const char *extras, const QString &scriptName)
    {
        s_suite =
            CreatedDatabase::forSuite(QStringLiteral("suite.fdb"), data::SchemaScripts::suite(),
                                      CreatedDatabase::fixture(extras, scriptName));
    }
    // The suite's schema alone.
    static void createSuite()
    {
        s_suite =
            CreatedDatabase::forSuite(QStringLiteral("suite.fdb"), data::SchemaScripts::suite());
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    void connect()
    {
        m_connection = std::make_unique<data::FirebirdConnection>(
            s_suite->location(), FirebirdTestTarget::credentials());
        m_connection->open();
    }

    QSqlDatabase db() const { return m_connection->database(); }

    static inline std::unique_ptr<CreatedDatabase> s_suite;
    std::unique_ptr<data::FirebirdConnection> m_connection;
};

} // namespace zolt::test
