#pragma once

#include "data/DataSet.h"

#include <QSqlDatabase>
#include <optional>

namespace zolt::registry {

struct UnitChoice
{
    QString UNIDADE;
    QString NOME;
};

// The budget units sent this year, which are the only ones a term may name: budgeted units,
// units of carried-over commitments and of payables open at the start of the year, and the
// entities' own units. The unit search dialog's logic (TFrmPesqUnidadeOrc) too.
class UnitSearch
{
public:
    enum class Option { Code, StartsWith, Contains };

    UnitSearch(const QSqlDatabase &db, QString exerciseYear)
        : m_db(db), m_year(std::move(exerciseYear))
    {
    }

    // The code option matches the unit code (CODLO) as a prefix: it is the code the list
    // shows and the user types.
    void search(Option option, const QString &text);
    data::DataSet &dataSet() { return m_rows; }
    std::optional<UnitChoice> current() const;
    QString statusText() const;

    // The unit typed in a term, when it is one of the units sent this year.
    std::optional<UnitChoice> find(const QString &code);

    // The units of the fill-all command: as above, but an entity's own unit only when it
    // already has a manager.
    QList<UnitChoice> unitsForFillAll();

    // The statement of the units sent this year. condition (on T.NOME or T.CODLO) goes into
    // the first three selects; fillAll gives the fill-all command's form.
    QString unitsSql(const QString &condition, bool fillAll) const;

private:
    QSqlDatabase m_db;
    QString m_year;
    data::DataSet m_rows;
};

} // namespace zolt::registry
