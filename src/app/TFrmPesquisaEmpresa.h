#pragma once

#include "sagres/EntitySearch.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QTableView;

namespace zolt::app {

// "Pesquisa de Empresas": the entity search of the generation window and the balance check.
// Result 1 ("&Ok" or a double click) or 2 ("&Voltar"); after 1 the caller reads chosen().
class TFrmPesquisaEmpresa : public QDialog
{
    Q_OBJECT
public:
    // Lists the entities at once; throws data::DatabaseError when they cannot be read.
    explicit TFrmPesquisaEmpresa(const QSqlDatabase &db, QWidget *parent = nullptr);

    std::optional<sagres::EntityChoice> chosen() const { return m_search.current(); }
    QCheckBox *showAll() const { return m_showAll; }
    QTableView *grid() const { return m_grid; }

private:
    void reopen();

    sagres::EntitySearch m_search;
    QCheckBox *m_showAll = nullptr;
    QTableView *m_grid = nullptr;
};

} // namespace zolt::app
