#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"

#include <QString>

namespace zolt::test {

// Where database tests create their databases. ZOLT_TEST_FB_MODE=server sends them through
// the Firebird server on loopback (host ZOLT_TEST_FB_HOST or the file ZOLT_TEST_FB_HOST_FILE,
// default "localhost"; account ZOLT_TEST_FB_USER / ZOLT_TEST_FB_PASSWORD or the password file
// ZOLT_TEST_FB_PASSWORD_FILE). CTest sets these to the build tree's own test server.
// Anything else uses the embedded engine.
class FirebirdTestTarget
{
public:
    static bool isServer();
    static data::DatabaseLocation location(const QString &filePath);
    static data::Credentials credentials();
    // Empty when the target can be used; otherwise why not (server mode without a password).
    static QString unavailableReason();
};

} // namespace zolt::test

// Skips a test when the configured database target is not available.
#define ZOLT_REQUIRE_FIREBIRD_TARGET()                                                             \
    do {                                                                                           \
        const QString reason = ::zolt::test::FirebirdTestTarget::unavailableReason();              \
        if (!reason.isEmpty())                                                                     \
            GTEST_FAIL() << reason.toStdString();                                                  \
    } while (0)
