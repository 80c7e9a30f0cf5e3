#pragma once

#include <optional>

#include <ibase.h>

class QSqlDriver;

namespace zolt::data {

// The engine's attachment handle behind an open connection of Qt's Firebird driver, for the
// calls the driver does not offer (a transaction with a lock timeout, cancelling a statement).
// None when the driver is not open or is not that driver.
std::optional<isc_db_handle> engineHandle(const QSqlDriver *driver);

} // namespace zolt::data
