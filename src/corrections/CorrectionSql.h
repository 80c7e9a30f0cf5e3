#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace zolt::corrections {

// One statement of a correction, values bound. Returns the rows it touched. Throws
// data::DatabaseError with the engine's reason.
int executeStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &binds);

// Text of a column without the blanks that the engine ignores when it compares.
QString storedText(const QVariant &value);

} // namespace zolt::corrections
