#pragma once

#include <QString>
#include <QStringList>

namespace zolt::shell {

// The program is started by the suite's main module with "ok" and the user's name.
struct LaunchContract
{
    bool accepted = false;
    QString userName;

    // arguments without the program name. "ok" must match exactly: "OK" is refused.
    static LaunchContract check(const QStringList &arguments);
    static QString refusalText()
    {
        return QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !");
    }
    static QString refusalTitle() { return QStringLiteral("Atenção"); }
};

} // namespace zolt::shell
