#include "data/SchemaScripts.h"

namespace zolt::data {

QStringList SchemaScripts::suite()
{
    return {QStringLiteral(":/schema/zolt-suite.sql")};
}

QStringList SchemaScripts::plan()
{
    return {QStringLiteral(":/schema/tce-pcasp.sql"), QStringLiteral(":/schema/tce-pcasp-data.sql")};
}

} // namespace zolt::data
