/*
 * Free functions that forward to ConfigLocator and DatabaseFileTest, and for DEVOLVE_CAMINHO to a
 * Workspace loaded anew on every call.
 */
#include "shell/config/PathCodes.h"

#include "shell/config/ConfigLocator.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/Workspace.h"

namespace zolt::config {

QString LOCALIZA_INI(const QString &fileName)
{
    return ConfigLocator::LOCALIZA_INI(fileName);
}

QString DEVOLVE_CAMINHO(const QString &code)
{
    // Goes to the resolver directly, without Workspace::require().
    return Workspace::load().paths().resolve(code);
}

bool TESTA_BANCO(const QString &fileName, const QString &code)
{
    return DatabaseFileTest::TESTA_BANCO(fileName, code);
}

} // namespace zolt::config
