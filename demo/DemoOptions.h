#pragma once

#include "data/Credentials.h"

#include <QString>
#include <QStringList>

namespace zolt::demo {

struct DemoOptions
{
    QString dir;        // workspace folder
    int year = 2016;    // 2014, 2015 or 2016
    int scale = 1;      // 1 = small town (~2,000 journal lines a month), 50 = state capital
    quint64 seed = 1;   // same seed, same workspace
    bool force = false; // allow a non-empty folder (its contents are replaced)
    bool unrelatedCodes = false; // leave revenues and categories to relate to the court's codes
    QStringList faults;          // named fault sets laid on the workspace (DemoFaults)
    bool reportFaults = true;    // without named sets: the faults that trip the reporting checks
    data::Credentials credentials;
};

} // namespace zolt::demo
