/*
 * Sets up a run from the suite database. It reads the exercise year, falling back to the ini
 * value, and turns an entity number into form inputs through EntitySearch and
 * GenerationForm::entityChosen.
 */
#include "sagres/RunSetup.h"

#include "data/SqlGateway.h"
#include "sagres/EntitySearch.h"

namespace zolt::sagres {

QString RunSetup::exerciseYear(const QSqlDatabase &db, const QString &iniYear)
{
    const QString year =
        data::SqlGateway::scalar(db, QStringLiteral("ler o ano de trabalho"),
                                 QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"))
            .toString()
            .trimmed();
    // A blank or missing MEXER gives iniYear.
    return year.isEmpty() ? iniYear : year;
}

std::optional<GenerationForm::EntityInputs> RunSetup::entity(const QSqlDatabase &db, int empresa,
                                                             const QString &currentUnit)
{
    const std::optional<EntityChoice> choice = EntitySearch::find(db, empresa);
    // No entity with that number gives nullopt.
    if (!choice)
        return std::nullopt;
    return GenerationForm::entityChosen(choice->EMPRESA, choice->NOME, choice->courtCode(),
                                        choice->TIPO, currentUnit);
}

} // namespace zolt::sagres
