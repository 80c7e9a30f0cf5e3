#pragma once

#include <QString>

namespace zolt::data {

// The account used to attach to a Firebird database. The password is never written to a log
// or shown in a message; use redacted() when a description of the account is needed.
struct Credentials
{
    QString user = QStringLiteral("SYSDBA");
    QString password = QStringLiteral("masterkey");

    QString redacted() const { return user + QStringLiteral(" (senha oculta)"); }
};

} // namespace zolt::data
