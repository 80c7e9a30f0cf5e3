/*
 * Lays out the suite installation in a ConfigTestEnvironment. The constructor makes the base,
 * ARQ2014 and TABDEF folders, writes zolt-tcepi.ini with the test account, then writes ZOLT.INI.
 * createSuiteDatabase and createPlanDatabase create databases only when called, inside the folders
 * made first, so the constructor must run before them.
 */
#include "SuiteWorkspace.h"

#include "data/DatabaseCreator.h"
#include "support/FirebirdTestTarget.h"

#include <QDir>
#include <QFile>

namespace zolt::test {

namespace {
// mkpath makes any missing parents, and the permissions then open the folder to other accounts as
// well as the owner.
void makeSharedFolder(const QString &path)
{
    QDir().mkpath(path);
    // A Firebird server running under its own account creates the databases in here.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ExeOther);
}
} // namespace

SuiteWorkspace::SuiteWorkspace(ConfigTestEnvironment &env) : m_env(env)
{
    makeSharedFolder(base());
    makeSharedFolder(base() + QStringLiteral("ARQ2014"));
    makeSharedFolder(base() + QStringLiteral("TABDEF"));
    const data::Credentials account = FirebirdTestTarget::credentials();
    // The target's user and password go into [Banco], so the settings read by the code under test
    // match the engine these tests use.
    ConfigTestEnvironment::writeFile(env.programFolder() + QStringLiteral("zolt-tcepi.ini"),
                                     QStringLiteral("[Banco]\nUsuario=%1\nSenha=%2\n")
                                         .arg(account.user, account.password)
                                         .toUtf8());
    writeZoltIni();
}

void SuiteWorkspace::writeZoltIni(const QString &extraKeys)
{
    // In embedded runs no Servidor key is written, which gives local mode.
    QString text = QStringLiteral("[ZOLT]\nAno=2014\nCaminho_Base_Dados=%1\n").arg(base());
    if (FirebirdTestTarget::isServer()) {
        // For a server target the same base is written as both Caminho_Base_Dados and
        // Diretorio_Servidor, with the host taken from the target's location for the base.
        const QString host = FirebirdTestTarget::location(base()).host();
        text += QStringLiteral("Servidor=%1\nSO_Servidor=LINUX\nDiretorio_Servidor=%2\n")
                    .arg(host, base());
    }
    // extraKeys come after the generated lines and so land inside the [ZOLT] section.
    m_env.writeZoltIni(text + extraKeys);
}

void SuiteWorkspace::createSuiteDatabase()
{
    createDatabase(base() + QStringLiteral("ARQ2014/ZOLT2014.FDB"));
}

void SuiteWorkspace::createPlanDatabase()
{
    createDatabase(base() + QStringLiteral("TABDEF/TCE_PCASP.FDB"));
}

void SuiteWorkspace::createDatabase(const QString &filePath)
{
    // A one-table script rewritten before each creation, so table T starts empty.
    const QString script = m_env.dataFolder() + QStringLiteral("t.sql");
    ConfigTestEnvironment::writeFile(script, "CREATE TABLE T (N INTEGER);\n");
    data::DatabaseCreator(FirebirdTestTarget::credentials())
        .create(FirebirdTestTarget::location(filePath), {script});
}

} // namespace zolt::test
