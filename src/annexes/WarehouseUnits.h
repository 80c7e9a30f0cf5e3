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

    // The unit search's options: the code begins with the padded text, the name begins with the
    // first term (";" separates terms) and holds every further one, or the name holds every term.
    enum class SearchOption { Code = 0, BeginsWith = 1, Contains = 2 };
    // The units found, by code: (code, name). An empty text finds every unit. Throws
    // data::DatabaseError.
    static QList<std::pair<QString, QString>> search(const QSqlDatabase &db, SearchOption option,
                                                     const QString &text);
};

} // namespace zolt::annexes
