#pragma once

#include "shell/config/ConfigError.h"

namespace zolt::config {

// A folder that a path code must create could not be created. The message names the folder as
// the configuration composes it, which is how the user knows it.
class FolderCreationError : public ConfigError
{
public:
    explicit FolderCreationError(const QString &folder)
        : ConfigError(QStringLiteral("Não é possível criar o diretório: ") + folder),
          m_folder(folder)
    {
    }
    QString folder() const { return m_folder; }

private:
    QString m_folder;
};

} // namespace zolt::config
