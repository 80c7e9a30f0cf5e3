#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

namespace zolt::annexes {

// The warehouse's units and sectors (DESTINO), for annex II's unit box.
class WarehouseUnits
{
public:
    // The name of the unit with this code, when there is one; the code is left-padded with
    // zeros to its nine digits first, as the box shows it.
    static std::optional<QString> nameOf(const QSqlDatabase &db, const QString &code);
    static QString padded(const QString &code);
    // Every unit, by code: (code, name).
    static QList<std::pair<QString, QString>> all(const QSqlDatabase &db);
};

} // namespace zolt::annexes
