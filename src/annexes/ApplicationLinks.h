#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace zolt::annexes {

// The application links (vínculos) as the link search lists them: groups over their codes.
class ApplicationLinks
{
public:
    struct Link
    {
        QString group, groupName, code, codeName;
    };

    // onlyUsed: only links a revenue, an expense or a bank account carries ("Só Vinculos com
    // ficha ou conta"); otherwise every link, also those whose group has no row.
    static QList<Link> read(const QSqlDatabase &db, bool onlyUsed);

    static QString groupText(const Link &link)
    {
        return link.group + QStringLiteral("   ") + link.groupName;
    }
    static QString linkText(const Link &link)
    {
        return link.group + QLatin1Char(' ') + link.code + QStringLiteral("   ") + link.codeName;
    }
};

} // namespace zolt::annexes
