#pragma once

#include <QLoggingCategory>

namespace zolt::data {

// Log category of the database layer ("zolt.data"); QT_LOGGING_RULES="zolt.data.debug=true"
// shows its debug lines.
Q_DECLARE_LOGGING_CATEGORY(lcData)

} // namespace zolt::data
