/*
 * Holds the state of a folder-picking window: the selected folder, in native separators and ending
 * in one, and the folder finally chosen. select sets the selection, and newFolder, deleteFolder
 * and choose all check first that it exists on disk. Failures are told to the user through the
 * Prompter and reported as an empty string or false.
 */
#include "settings/FolderChooser.h"

#include <QDir>
#include <QFileInfo>

namespace zolt::settings {

namespace {
const QString kInvalidFolder =
    QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");
} // namespace

// Either separator counts, so "C:/Dados/" is left alone. "C:\Dados" gains QDir::separator(),
// giving "C:\Dados\" on Windows.
QString FolderChooser::withTrailingSeparator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QDir::separator();
}

void FolderChooser::select(const QString &folder)
{
    // Selecting an empty string leaves a lone separator, which selectedExists rejects.
    m_status = withTrailingSeparator(QDir::toNativeSeparators(folder));
}

bool FolderChooser::selectedExists() const
{
    const QString trimmed = m_status.trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral("\\"))
        return false;
    return QFileInfo(QDir::fromNativeSeparators(m_status)).isDir();
}

void FolderChooser::tell(const QString &text)
{
    m_prompter.message(text, QStringLiteral("Atenção"), shell::MessageIcon::Information);
}

QString FolderChooser::newFolder(const QString &name)
{
    const QString folderName = name.trimmed();
    if (folderName.isEmpty())
        return QString();
    if (folderName == QStringLiteral(".") || folderName == QStringLiteral("..") ||
        folderName.contains(QLatin1Char('/')) || folderName.contains(QLatin1Char('\\'))) {
        tell(QStringLiteral("Nome de Pasta Inválido!"));
        return QString();
    }
    if (!selectedExists()) {
        tell(kInvalidFolder);
        return QString();
    }
    // m_status always ends in a separator, so appending the name gives a direct child.
    const QString path = QDir::fromNativeSeparators(m_status) + folderName;
    if (QFileInfo::exists(path)) {
        tell(QStringLiteral("Diretório Já Existe!"));
        return QString();
    }
    if (!QDir().mkdir(path)) {
        tell(QStringLiteral("Não Foi Possível Criar a Pasta!"));
        return QString();
    }
    return QDir::toNativeSeparators(path);
}

bool FolderChooser::deleteFolder()
{
    if (!selectedExists()) {
        tell(kInvalidFolder);
        return false;
    }
    QDir folder(QDir::fromNativeSeparators(m_status));
    // The name is read before cdUp, because rmdir works on a child of the directory object. cdUp
    // fails at a root, which reports the folder as not removed.
    const QString name = folder.dirName();
    // Only an empty folder goes; saying nothing when it stays would look like success.
    if (!folder.cdUp() || !folder.rmdir(name)) {
        tell(QStringLiteral("Não Foi Possível Excluir a Pasta! Somente Pastas Vazias Podem Ser "
                            "Excluídas."));
        return false;
    }
    // The parent, normalised through select, becomes the new selection, because the old one is
    // gone.
    select(folder.absolutePath());
    return true;
}

bool FolderChooser::choose()
{
    if (!selectedExists()) {
        tell(kInvalidFolder);
        return false;
    }
    // The status form is stored, with native separators and the trailing separator.
    m_chosen = m_status;
    return true;
}

} // namespace zolt::settings
