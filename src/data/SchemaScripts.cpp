#include "data/SchemaScripts.h"

#include <QtGlobal>

// The scripts are resources of a static library: nothing references them, so the linker would
// leave them out unless registered explicitly (and this must happen outside any namespace).
static void registerSchemaResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(schema);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace zolt::data {

QStringList SchemaScripts::suite()
{
    registerSchemaResources();
    return {QStringLiteral(":/schema/zolt-suite.sql")};
}

QStringList SchemaScripts::plan()
{
    registerSchemaResources();
    return {QStringLiteral(":/schema/tce-pcasp.sql"),
            QStringLiteral(":/schema/tce-pcasp-data.sql")};
}

} // namespace zolt::data
