/*
 * Defines the zolt.relationships logging category that the header declares.
 */
#include "relationships/RelationshipsLog.h"

namespace zolt::relationships {

Q_LOGGING_CATEGORY(lcRelationships, "zolt.relationships")

} // namespace zolt::relationships
