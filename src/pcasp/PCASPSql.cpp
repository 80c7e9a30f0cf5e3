#include "pcasp/PCASPSql.h"

#include "pcasp/PCASPError.h"

namespace zolt::pcasp {

// Example: O'Brien becomes 'O''Brien'.
QString quotedSql(const QString &value)
{
    QString doubled = value;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

int exerciseYear(const QString &exercicio)
{
    bool ok = false;
    // The text is trimmed first, so " 2016 " gives 2016; an empty or blank text fails and throws.
    const int ano = exercicio.trimmed().toInt(&ok);
    if (!ok)
        throw PCASPError(
            QStringLiteral("Exercício \"%1\" inválido para o plano de contas.").arg(exercicio));
    return ano;
}

} // namespace zolt::pcasp
