#pragma once

#include "ConfigTestEnvironment.h"

#include <QString>

namespace zolt::test {

// A suite installation in a ConfigTestEnvironment: ZOLT.INI for the year 2014 (local mode on
// the embedded engine, server mode with a Linux server when the tests run through the Firebird
// server), the settings file with the test account, and the folders ARQ2014 and TABDEF under
// a ".../ZOLT_8/" base. Databases are created on request.
class SuiteWorkspace
{
public:
    explicit SuiteWorkspace(ConfigTestEnvironment &env);

    QString base() const { return m_env.dataFolder() + QStringLiteral("ZOLT_8/"); }
    void writeZoltIni(const QString &extraKeys = QString());
    void createSuiteDatabase();
    void createPlanDatabase();

private:
    void createDatabase(const QString &filePath);

    ConfigTestEnvironment &m_env;
};

} // namespace zolt::test
