#pragma once

#include <QString>

namespace zolt::shell {

// Addresses that some error messages send the user to. They belong to the suite's maker and are
// installation settings (zolt-tcepi.ini, sections [Enderecos] and [Suporte]), never built in.
struct SupportTexts
{
    QString downloadSite;
    QString contact;
    QString email;
};

} // namespace zolt::shell
