#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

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

    // What a typed link box says when no link begins with what it holds: the group alone
    // (code empty) or the group with the code. Nothing when a link matches or the box is empty.
    static std::optional<QString> missingText(const QSqlDatabase &db, const QString &group,
                                              const QString &code);
    // The names of the group and of the link typed, empty when there is no such row.
    static std::pair<QString, QString> names(const QSqlDatabase &db, const QString &group,
                                             const QString &code);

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
