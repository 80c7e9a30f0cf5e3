#pragma once

#include "data/DataSet.h"

#include <QSqlDatabase>
#include <optional>

namespace zolt::registry {

struct AgentChoice
{
    int CODIGO = 0;
    QString CPF;
    QString NOME;
};

// The agent search dialog's logic (TFrmPesqAgentePublico): agents that have a kind, by code,
// by the beginning of the name or by parts of it.
class AgentSearch
{
public:
    enum class Option { Code, StartsWith, Contains };

    explicit AgentSearch(const QSqlDatabase &db) : m_db(db) {}

    void search(Option option, const QString &text);
    data::DataSet &dataSet() { return m_rows; }
    std::optional<AgentChoice> current() const;
    // " Registro n de m"
    QString statusText() const;

    // One agent with a kind, by code; none when there is no such agent.
    static std::optional<AgentChoice> find(const QSqlDatabase &db, int codigo);

private:
    QSqlDatabase m_db;
    data::DataSet m_rows;
};

} // namespace zolt::registry
