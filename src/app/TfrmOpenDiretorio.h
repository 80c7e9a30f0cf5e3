#pragma once

#include "settings/FolderChooser.h"

#include <QDialog>
#include <functional>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace zolt::app {

// "Selecione o Diretório": picks, creates or removes a folder. After the dialog closes the
// caller reads DiretorioSelecionado() (empty when the user left with "Sair").
class TfrmOpenDiretorio : public QDialog
{
    Q_OBJECT
public:
    // Asks the new folder's name; empty when the user gives up.
    using NameAsker = std::function<QString(QWidget *parent)>;

    explicit TfrmOpenDiretorio(shell::Prompter &prompter, const QString &startFolder = QString(),
                               QWidget *parent = nullptr);

    QString DiretorioSelecionado() const { return m_chooser.DiretorioSelecionado(); }
    QString statusText() const;
    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }

    // What the tree's selection does; also lets a caller start somewhere.
    void selectFolder(const QString &folder);
    void novaPasta();
    void deletarPasta();
    void selecionar();
    void sair();

private:
    settings::FolderChooser m_chooser;
    NameAsker m_askName;
    QFileSystemModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace zolt::app
