#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// "Pesquisa Unidade / Setor": the warehouse's units and sectors by code, by the beginning of the
// name or by words in it. Result 1 ("&OK", a double click, Enter in the grid) or 2 ("&Voltar");
// after 1 the caller reads chosen(). The search option is remembered in the purchasing
// module's settings file (section FrmPesqDestino, key OPC) when the window closes.
class TFrmPesqDestino : public QDialog
{
    Q_OBJECT
public:
    // iniPath: the settings file that remembers the option (see settingsFile()).
    TFrmPesqDestino(std::function<QSqlDatabase()> connection, QString iniPath,
                    shell::Prompter &prompter, QWidget *parent = nullptr);

    // "Compras.ini" of the program's folder, found without regard to case.
    static QString settingsFile();

    std::optional<std::pair<QString, QString>> chosen() const { return m_chosen; }
    int option() const;
    void setOption(int option);
    QLineEdit *text() const { return m_text; }
    QTableWidget *grid() const { return m_grid; }
    QLabel *status() const { return m_status; }
    // "&Pesquisar".
    void pesquisar();
    void done(int result) override;

private:
    QWidget *buildOptions();
    QWidget *buildMoves();
    void optionChanged();
    void moveTo(int row);
    void choose();

    std::function<QSqlDatabase()> m_connection;
    QString m_iniPath;
    shell::Prompter &m_prompter;
    QList<QRadioButton *> m_options;
    QLineEdit *m_text = nullptr;
    QTableWidget *m_grid = nullptr;
    QLabel *m_status = nullptr;
    std::optional<std::pair<QString, QString>> m_chosen;
};

} // namespace zolt::app
