#include "sagres/RunSetup.h"

#include "data/SqlGateway.h"
#include "sagres/EntitySearch.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/PathResolver.h"

namespace zolt::sagres {

QString RunSetup::suiteFileName(const QString &year)
{
    return QStringLiteral("ZOLT%1.FDB").arg(year);
}

data::DatabaseLocation RunSetup::suiteDatabase(const config::PathResolver &resolver)
{
    return config::DatabaseFileTest::location(resolver, suiteFileName(resolver.keys().ano),
                                              QStringLiteral("B"));
}

QString RunSetup::exerciseYear(const QSqlDatabase &db, const QString &iniYear)
{
    const QString year =
        data::SqlGateway::scalar(db, QStringLiteral("ler o ano de trabalho"),
                                 QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"))
            .toString()
            .trimmed();
    return year.isEmpty() ? iniYear : year;
}

std::optional<GenerationForm::EntityInputs> RunSetup::entity(const QSqlDatabase &db, int empresa,
                                                             const QString &currentUnit)
{
    const std::optional<EntityChoice> choice = EntitySearch::find(db, empresa);
    if (!choice)
        return std::nullopt;
    return GenerationForm::entityChosen(choice->EMPRESA, choice->NOME, choice->courtCode(),
                                        choice->TIPO, currentUnit);
}

} // namespace zolt::sagres
