#pragma once

#include "sagres/GenerationForm.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zolt::sagres {

// What a delivery is set up from, the same for the generation window and the command-line tool
// (where the suite database is belongs to config::Workspace): the exercise year of the run, and
// an entity's inputs (name, the court's unit code as the unit, consolidation for the city hall).
class RunSetup
{
public:
    // The run's exercise year: the suite's own (CADCLI's MEXER), or `iniYear` (ZOLT.INI's Ano)
    // when the suite has none. Throws DatabaseError when the suite cannot be read.
    static QString exerciseYear(const QSqlDatabase &db, const QString &iniYear);

    // The inputs an entity gives the run, as the window's entity picker sets them; nullopt
    // when there is no entity `empresa`. `currentUnit` stays the unit when the entity has no
    // court code (warnNoUnit is then set).
    static std::optional<GenerationForm::EntityInputs>
    entity(const QSqlDatabase &db, int empresa, const QString &currentUnit = QString());
};

} // namespace zolt::sagres
