#pragma once

#include <QList>
#include <QString>

namespace zolt::sagres {

class SuiteLookup;

// The entities a run exports, as the database's integer codes, and the SQL condition that
// selects them in any column that holds an entity code.
//
// A city hall delivered consolidated takes every entity of its managing unit, and the rows
// without an entity; otherwise the city hall takes itself and the rows of entity 0; any other
// entity only itself. An entity without a type gives no condition (the run is stopped later).
class EntityScope
{
public:
    enum class Kind {
        None,        // no condition
        Entities,    // the entities listed
        ManagingUnit // the entities of a managing unit, and the rows without an entity
    };

    EntityScope() = default;
    static EntityScope entities(QList<int> codes)
    {
        return EntityScope(Kind::Entities, std::move(codes));
    }
    static EntityScope managingUnit(QList<int> codes)
    {
        return EntityScope(Kind::ManagingUnit, std::move(codes));
    }

    // The scope of a run of entity (TABEMPRESA.EMPRESA as typed) for the managing unit typed.
    static EntityScope compute(const SuiteLookup &lookup, const QString &entity,
                               const QString &unit, bool consolidated);

    Kind kind() const { return m_kind; }
    // The codes the condition lists, in its order.
    const QList<int> &codes() const { return m_codes; }
    // A consolidated run whose managing unit has no entity: it would select nothing.
    bool selectsNothing() const { return m_kind == Kind::ManagingUnit && m_codes.isEmpty(); }

    // The condition on column (e.g. "B.EMPRESA"), to append to a WHERE clause:
    // " AND (B.EMPRESA IN (1,3)) "; empty for no condition.
    QString conditionFor(const QString &column) const;

    friend bool operator==(const EntityScope &, const EntityScope &) = default;

private:
    EntityScope(Kind kind, QList<int> codes) : m_kind(kind), m_codes(std::move(codes)) {}

    Kind m_kind = Kind::None;
    QList<int> m_codes;
};

} // namespace zolt::sagres
