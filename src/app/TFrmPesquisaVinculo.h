#pragma once

#include "annexes/ApplicationLinks.h"

#include <QDialog>
#include <QSqlDatabase>
#include <functional>
#include <optional>

class QCheckBox;
class QTreeWidget;

namespace zolt::app {

// "Pesquisa de Vínculos": the application links as groups over their codes. Result 1 ("Ok",
// a double click) or 2 ("Voltar"); after 1 the caller reads chosen().
class TFrmPesquisaVinculo : public QDialog
{
    Q_OBJECT
public:
    // Throws data::DatabaseError when the links cannot be read.
    explicit TFrmPesquisaVinculo(std::function<QSqlDatabase()> connection,
                                 QWidget *parent = nullptr);

    std::optional<annexes::ApplicationLinks::Link> chosen() const { return m_chosen; }
    QTreeWidget *tree() const { return m_tree; }
    QCheckBox *onlyUsed() const { return m_onlyUsed; }

private:
    void reload();
    void choose();

    std::function<QSqlDatabase()> m_connection;
    QList<annexes::ApplicationLinks::Link> m_links;
    std::optional<annexes::ApplicationLinks::Link> m_chosen;
    QCheckBox *m_onlyUsed = nullptr;
    QTreeWidget *m_tree = nullptr;
};

} // namespace zolt::app
