#pragma once

#include <QLoggingCategory>

namespace zolt::sagres {

// Log category of the generation runs and documents ("zolt.sagres").
Q_DECLARE_LOGGING_CATEGORY(lcSagres)

} // namespace zolt::sagres
