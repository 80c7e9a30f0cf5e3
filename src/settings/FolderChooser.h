#pragma once

#include "shell/Prompter.h"

#include <QString>

namespace zolt::settings {

// The folder chooser's logic: the selected folder as the status bar shows it (always ending
// in a separator), creating and removing folders there, and the choice handed to the caller.
class FolderChooser
{
public:
    explicit FolderChooser(shell::Prompter &prompter) : m_prompter(prompter) {}

    // A folder was selected in the tree.
    void select(const QString &folder);
    QString statusPath() const { return m_status; }

    // "Nova Pasta" with the name typed: a new folder under the selected one. Only a plain
    // folder name is taken, so the name cannot reach outside the selected folder. Returns the
    // new folder's path, empty when nothing was created.
    QString newFolder(const QString &name);
    // "Deletar Pasta": removes the selected folder when it is empty; the parent becomes the
    // selection. Returns whether it was removed.
    bool deleteFolder();
    // "Selecionar": true when the selected folder exists and was taken (the window closes).
    bool choose();
    // "Sair".
    void leave() { m_chosen.clear(); }

    // Empty when the user left without choosing.
    QString DiretorioSelecionado() const { return m_chosen; }

    static QString withTrailingSeparator(const QString &folder);

private:
    bool selectedExists() const;
    void tell(const QString &text);

    shell::Prompter &m_prompter;
    QString m_status;
    QString m_chosen;
};

} // namespace zolt::settings
