#pragma once

#include <QStringList>

namespace zolt::data {

// The scripts, built into the program, that create the suite's two databases.
struct SchemaScripts
{
    // The year's suite database (ZOLT<year>.FDB).
    static QStringList suite();
    // The accounting-plan database (TCE_PCASP.FDB) with its rule tables filled.
    static QStringList plan();
};

} // namespace zolt::data
