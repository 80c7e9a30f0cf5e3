#pragma once

#include "shell/config/IniFile.h"

#include <QString>
#include <QStringList>

namespace zolt::config {

// Turns a path code ("B", "D", "TD", "AP" ...) into a folder, composed from the path keys of
// section ZOLT of ZOLT.INI. The code set and the composition are shared by every module of the
// suite that reads the same file and folders, so results are Windows-style texts exactly as
// the suite composes them; callers turn them into paths of this machine with nativePath().
//
// Some codes create their folder (one level, the parent must exist) and throw
// FolderCreationError when that fails; codes that go back a number of years throw
// ConversionError when Ano or the offset is not a whole number.
class PathResolver
{
public:
    // The path keys after their fall-backs.
    struct Keys
    {
        QString ano;
        QString servidor;
        QString servidorTabdef;
        QString soServidor = QStringLiteral("WINDOWS");
        QString caminhoBaseDados;
        QString diretorioServidor;
        QString caminhoBaseDadosTabdef;
        QString diretorioServidorTabdef;
    };

    static Keys readKeys(const IniFile &zoltIni);

    explicit PathResolver(Keys keys);

    // In local mode every folder lies under Caminho_Base_Dados, in server mode the folders of
    // this machine lie under Diretorio_Servidor: when that key is missing or not a complete
    // path, the folders would land in whatever the working directory is. The message names
    // ZOLT.INI and the key; empty when the keys are usable. Workspace::problem() includes it.
    static QString baseProblem(const Keys &keys);

    // DEVOLVE_CAMINHO. The code is compared without regard to case.
    QString resolve(const QString &code) const;

    bool serverMode() const { return !m_keys.servidor.isEmpty(); }
    // True when the code's result is a path as the database server sees it (server mode only),
    // which must not be handed to this machine's file system.
    bool isServerView(const QString &code) const;
    const Keys &keys() const { return m_keys; }

    // Every code of the two tables, in the order a listing shows them.
    static QStringList codes();

    // x up to and including the first "ZOLT_8" (found without case, written in capitals).
    static QString cut(const QString &x);
    // x with a "\" appended unless it already ends with one.
    static QString addbs(const QString &x);

private:
    QString resolveServer(const QString &code) const;
    QString resolveLocal(const QString &code) const;
    QString tabdefFolder(const QString &base) const;
    QString yearsBack(int n) const;
    QString sep() const;

    Keys m_keys;
};

} // namespace zolt::config
