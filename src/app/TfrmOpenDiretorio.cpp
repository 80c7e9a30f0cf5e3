/*
 * Shows a folder tree of the file system with buttons to create, delete, pick or leave, while
 * settings::FolderChooser holds the actual choice. Tree clicks, selectFolder and the buttons all
 * hand a path to the chooser and then show its statusPath, so the status line mirrors the chooser,
 * not the tree.
 */
#include "app/TfrmOpenDiretorio.h"

#include "app/DialogButtons.h"

#include "app/ErrorBoundary.h"
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace zolt::app {

TfrmOpenDiretorio::TfrmOpenDiretorio(shell::Prompter &prompter, const QString &startFolder,
                                     QWidget *parent)
    : QDialog(parent), m_chooser(prompter)
{
    setWindowTitle(QStringLiteral("Selecione o Diretório"));
    m_model = new QFileSystemModel(this);
    // Only folders and drives are listed; NoDotAndDotDot keeps "." and ".." out of the tree.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path lets the model expose the whole file system from its top level, so any
    // folder can be reached.
    m_model->setRootPath(QString());
    m_tree = new QTreeView;
    m_tree->setModel(m_model);
    // Column 0 is the name; every other column is hidden, and so is the header.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->header()->hide();
    auto *statusBar = new QStatusBar;
    m_status = new QLabel;
    statusBar->addWidget(m_status, 1);
    statusBar->setSizeGripEnabled(false);

    auto *buttons = new QHBoxLayout;
    const std::pair<QString, void (TfrmOpenDiretorio::*)()> actions[] = {
        {QStringLiteral("Nova Pasta"), &TfrmOpenDiretorio::novaPasta},
        {QStringLiteral("Deletar Pasta"), &TfrmOpenDiretorio::deletarPasta},
        {QStringLiteral("Selecionar"), &TfrmOpenDiretorio::selecionar},
        {QStringLiteral("Sair"), &TfrmOpenDiretorio::sair}};
    for (const auto &[caption, slot] : actions) {
        auto *button = new QPushButton(caption);
        buttons->addWidget(button);
        // Each button's slot runs inside ErrorBoundary::guard, so a failure in the chooser is
        // handled there instead of escaping into Qt.
        connect(button, &QPushButton::clicked, this, ErrorBoundary::guard(this, slot));
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);

    // Default asker, with "Nova Pasta" as the proposed name; a cancelled dialog yields an empty
    // name. setNameAsker can replace it.
    m_askName = [](QWidget *owner) {
        return QInputDialog::getText(owner, QStringLiteral("Nova Pasta"),
                                     QStringLiteral("Digite o Nome:"), QLineEdit::Normal,
                                     QStringLiteral("Nova Pasta"));
    };
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            ErrorBoundary::guard([this](const QModelIndex &current) {
                if (current.isValid()) {
                    m_chooser.select(m_model->filePath(current));
                    m_status->setText(m_chooser.statusPath());
                }
            }));
    selectFolder(startFolder.isEmpty() ? QDir::homePath() : startFolder);
    withoutDefaultButton(this);
    resize(460, 520);
}

QString TfrmOpenDiretorio::statusText() const
{
    return m_status->text();
}

void TfrmOpenDiretorio::selectFolder(const QString &folder)
{
    // The model indexes paths with forward slashes, so a native path is converted first.
    const QModelIndex index = m_model->index(QDir::fromNativeSeparators(folder));
    if (index.isValid()) {
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
    // The tree may not know a folder yet (it reads folders lazily): the choice follows it.
    m_chooser.select(folder);
    m_status->setText(m_chooser.statusPath());
}

void TfrmOpenDiretorio::novaPasta()
{
    // With no asker set, an empty name goes to the chooser; an empty result from newFolder means
    // nothing was made, and the selection stays where it was.
    const QString name = m_askName ? m_askName(this) : QString();
    const QString made = m_chooser.newFolder(name);
    if (!made.isEmpty())
        selectFolder(made);
}

void TfrmOpenDiretorio::deletarPasta()
{
    if (m_chooser.deleteFolder())
        selectFolder(m_chooser.statusPath());
}

void TfrmOpenDiretorio::selecionar()
{
    if (m_chooser.choose())
        accept();
}

void TfrmOpenDiretorio::sair()
{
    m_chooser.leave();
    reject();
}

} // namespace zolt::app
