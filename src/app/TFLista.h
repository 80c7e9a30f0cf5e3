#pragma once

#include "relationships/CourtListPicker.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QTableView;

namespace zolt::data {
class DataSetModel;
}

namespace zolt::app {

// The court-code picker ("LISTA") of the relationship grids: code and description boxes, the
// list, "&OK" (also double click or Enter) and "&Voltar".
class TFLista : public QDialog
{
    Q_OBJECT
public:
    TFLista(shell::Prompter &prompter, const relationships::CourtCodeList &list,
            const relationships::CourtListPicker::Request &request, QWidget *parent = nullptr);

    // Shows the picker modally; the chosen entry, or none.
    static std::optional<relationships::CourtCodeEntry>
    pick(QWidget *parent, shell::Prompter &prompter, const relationships::CourtCodeList &list,
         const relationships::CourtListPicker::Request &request);

    relationships::CourtListPicker &logic() { return m_logic; }
    QTableView *grid() const { return m_grid; }
    QLineEdit *codeBox() const { return m_code; }
    QLineEdit *descriptionBox() const { return m_description; }
    // The entry under the grid's cursor.
    std::optional<relationships::CourtCodeEntry> chosen() const { return m_logic.current(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void choose();

    relationships::CourtListPicker m_logic;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_description = nullptr;
    QTableView *m_grid = nullptr;
    data::DataSetModel *m_model = nullptr;
};

} // namespace zolt::app
