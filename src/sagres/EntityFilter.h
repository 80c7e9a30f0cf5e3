#pragma once

#include <QString>

namespace zolt::sagres {

class SuiteLookup;

// The SQL condition that selects the entities of a run, written against TABEMPRESA.EMPRESA
// (RunContext::entityFilterFor puts another column in its place).
//
// A city hall delivered consolidated takes every entity of its managing unit, and the rows
// without an entity; otherwise the city hall takes itself and the rows of entity 0; any other
// entity only itself. An entity without a type gives no condition (the run is stopped later).
// The codes spliced into the text are the database's own integers, never the typed text.
struct EntityFilter
{
    QString FILTRO_EMPRESA;
    QString FILTRO_EMPRESA_IN;   // "(1,3,7)": set only for a consolidated city hall
    bool unitHasEntities = true; // false: consolidated, but no entity has the unit typed

    static EntityFilter compute(const SuiteLookup &lookup, const QString &entity,
                                const QString &unit, bool consolidated);
};

} // namespace zolt::sagres
