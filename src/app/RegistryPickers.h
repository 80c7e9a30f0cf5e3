#pragma once

#include "registry/AgentSearch.h"
#include "registry/UnitSearch.h"

#include <QSqlDatabase>
#include <optional>

class QWidget;

namespace zolt::app {

// "Pesquisa de Agentes Políticos" (TFrmPesqAgentePublico) and "Pesquisa Unidade Orçamentária"
// (TFrmPesqUnidadeOrc), shown modally over a dimmed backdrop: the chosen row, or none.
std::optional<registry::AgentChoice> TFrmPesqAgentePublico(const QSqlDatabase &db, QWidget *parent);
std::optional<registry::UnitChoice>
TFrmPesqUnidadeOrc(const QSqlDatabase &db, const QString &exerciseYear, QWidget *parent);

} // namespace zolt::app
