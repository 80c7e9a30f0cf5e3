#pragma once

#include <QLoggingCategory>

namespace zolt::relationships {

// Log category of the relationship windows' logic ("zolt.relationships").
Q_DECLARE_LOGGING_CATEGORY(lcRelationships)

} // namespace zolt::relationships
