#pragma once

#include "registry/RecordRegistry.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace zolt::app {

// The frame the register windows share: the record page and the list page, the commands on top
// ("&Inserir", "&Alterar", "&Excluir"), "&Ok", "&Cancelar", "&Voltar" and the navigation below,
// and the switch between browsing and editing. A window adds its controls to recordPage() and
// moves values between its controls and the logic's record.
class RecordWindowFrame : public QDialog
{
    Q_OBJECT
public:
    QPushButton *button(const QString &caption) const;
    QTableView *grid() const { return m_grid; }
    QTabWidget *pages() const { return m_pages; }

protected:
    RecordWindowFrame(registry::RecordRegistry &logic, QWidget *parent);
    // Builds the list page's grid over the logic's list; call once the controls are in place.
    void finish(const QList<std::pair<QString, QString>> &columns);
    QVBoxLayout *recordPage() const { return m_recordLayout; }
    QVBoxLayout *listPage() const { return m_listLayout; }

    // The logic's record into the controls, and back.
    virtual void showRecord() = 0;
    virtual void storeRecord() = 0;
    // "&Ok" of the window: stores the controls and saves; true when saved.
    virtual bool confirm() = 0;
    virtual void setControlsEditable(bool editable) = 0;
    // The control that takes the focus when a record is inserted or altered.
    virtual QWidget *firstField() const = 0;
    // Whether the focus may leave the control by Enter, Down or Up (a field's own check).
    virtual bool canLeave(QWidget *control)
    {
        (void)control;
        return true;
    }
    // Shows the state (buttons, editable controls) and, unless told not to, the record's values.
    void refresh(bool showValues = true);
    // A date box's text may be saved (empty or a real day); otherwise the user was told and the
    // box has the focus, with what was typed.
    bool dateAccepted(QLineEdit *box);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addButton(QLayout *row, const QString &caption);

    registry::RecordRegistry &m_logic;
    QTabWidget *m_pages = nullptr;
    QWidget *m_recordPage = nullptr;
    QVBoxLayout *m_recordLayout = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QTableView *m_grid = nullptr;
    QList<QPushButton *> m_buttons;
};

} // namespace zolt::app
