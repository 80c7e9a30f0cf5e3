#pragma once

#include "data/DataSet.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace zolt::app {

// The search dialogs of the registry (agents, budget units): three options ("&1- Código",
// "&2- Começa com", "&3- Contém"), a text, a grid, "&OK" / "&Voltar" and the status bar.
// The search itself is the caller's; option 0 is the code, 1 begins with, 2 contains.
class RegistrySearchDialog : public QDialog
{
    Q_OBJECT
public:
    using Search = std::function<void(int option, const QString &text)>;
    struct Column
    {
        QString field;
        QString caption;
    };

    RegistrySearchDialog(const QString &title, data::DataSet &rows, QList<Column> columns,
                         Search search, QWidget *parent = nullptr);

    QLineEdit *text() const { return m_text; }
    QTableView *grid() const { return m_grid; }
    QRadioButton *option(int index) const { return m_options.value(index); }
    QLabel *statusBar() const { return m_status; }
    // Runs the search with the dialog's option and text.
    void runSearch();

private:
    void showPosition();

    data::DataSet &m_rows;
    Search m_search;
    QLineEdit *m_text = nullptr;
    QTableView *m_grid = nullptr;
    QList<QRadioButton *> m_options;
    QLabel *m_status = nullptr;
};

} // namespace zolt::app
