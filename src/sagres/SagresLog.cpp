/*
 * Defines the category declared in the header, named "zolt.sagres".
 */
#include "sagres/SagresLog.h"

namespace zolt::sagres {

Q_LOGGING_CATEGORY(lcSagres, "zolt.sagres")

} // namespace zolt::sagres
