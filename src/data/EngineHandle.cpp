#include "data/EngineHandle.h"

#include <QSqlDriver>
#include <QVariant>

namespace zolt::data {

std::optional<isc_db_handle> engineHandle(const QSqlDriver *driver)
{
    if (!driver || !driver->isOpen())
        return std::nullopt;
    const QVariant handle = driver->handle();
    // The driver hands out its isc_db_handle (a plain integer type to Qt's type system).
    if (!handle.isValid() || handle.metaType().sizeOf() != qsizetype(sizeof(isc_db_handle)))
        return std::nullopt;
    return *static_cast<const isc_db_handle *>(handle.constData());
}

} // namespace zolt::data
