#pragma once

#include "data/DataSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace zolt::sagres {

// An entity as the entity search hands it to its caller.
struct EntityChoice
{
    int EMPRESA = 0;
    QString NOME;
    QVariant CODAUDESP; // integer, or null
    QString TIPO;       // "1" the city hall, "2" the chamber, ...

    // The court's managing-unit code as text; empty when the entity is not related (0 or null).
    QString courtCode() const;
};

// The entity search: the city hall and chamber (types 1 and 2), or every entity when asked.
class EntitySearch
{
public:
    explicit EntitySearch(const QSqlDatabase &db) : m_db(db) {}

    // "Mostrar Todas Entidades" ticked or not.
    void open(bool showAll);
    data::DataSet &dataSet() { return m_rows; }

    std::optional<EntityChoice> entityAt(int row) const;
    std::optional<EntityChoice> current() const { return entityAt(m_rows.currentRow()); }

    // One entity by its number (bound as a parameter); none when it does not exist.
    static std::optional<EntityChoice> find(const QSqlDatabase &db, int empresa);

private:
    QSqlDatabase m_db;
    data::DataSet m_rows;
};

} // namespace zolt::sagres
