/*
 * Reads zolt-tcepi.ini into ImplementationSettings, starting from the struct's defaults and
 * overwriting a field only for a key the file has. The no-argument load finds the file by
 * case-insensitive name and otherwise falls back to the plain name, so a missing file still
 * records its expected path and reads as Missing. readAccount settles the password and where it
 * came from. Number keys are range-checked, and relative paths are resolved against the program
 * folder.
 */
#include "shell/config/ImplementationSettings.h"

#include "shell/config/ConfigLocator.h"
#include "shell/config/NativePath.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace zolt::config {

namespace {

QString inFolder(const QString &folder, const QString &path)
{
    // A relative path is placed in folder and an absolute one is kept, so "DIAGNOSTICO" under
    // "/opt/zolt" becomes "/opt/zolt/DIAGNOSTICO".
    return QDir(folder).absoluteFilePath(nativePath(path));
}

// The first line of the password file, or nothing when the file cannot be read.
std::optional<QString> readPasswordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    // Only the first line counts, and trimming also removes a Windows carriage return; an empty
    // file gives an empty password rather than nothing.
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void readAccount(const IniFile &ini, const QString &programFolder, ImplementationSettings &settings)
{
    const QString section = QStringLiteral("Banco");
    auto &account = settings.databaseAccount;
    // A missing Usuario keeps the user the account already holds.
    account.user = ini.value(section, QStringLiteral("Usuario"), account.user);
    settings.passwordSource = QStringLiteral("padrão");
    // The password is decided in the order default, then Senha, then ArquivoSenha, each later one
    // overwriting both the password and its source; a present but empty Senha sets an empty
    // password.
    if (ini.contains(section, QStringLiteral("Senha"))) {
        account.password = ini.value(section, QStringLiteral("Senha"));
        settings.passwordSource = ImplementationSettings::fileName();
    }
    const QString passwordFile = ini.value(section, QStringLiteral("ArquivoSenha"));
    // An empty ArquivoSenha counts as unset and leaves Senha or the default in force.
    if (passwordFile.isEmpty())
        return;
    const QString path = inFolder(programFolder, passwordFile);
    if (const auto password = readPasswordFile(path)) {
        account.password = *password;
        settings.passwordSource = path;
    } else {
        // Never fall back to another password: the connection fails and the source says why.
        account.password.clear();
        settings.passwordSource = QStringLiteral("arquivo ilegível: ") + path;
    }
}

} // namespace

ImplementationSettings ImplementationSettings::load()
{
    const QString folder = ConfigLocator::programFolder();
    QString path = IniFile::findFile(folder, fileName());
    if (path.isEmpty())
        path = QDir(folder).filePath(fileName());
    return load(path, folder);
}

ImplementationSettings ImplementationSettings::load(const QString &path,
                                                    const QString &programFolder)
{
    const IniFile ini = IniFile::load(path);
    ImplementationSettings s;
    s.m_path = path;
    s.m_status = ini.status();
    readAccount(ini, programFolder, s);
    // A value that is no number of seconds in range keeps the default: an endless wait is
    // never a choice, and neither is giving up at once.
    const auto seconds = [&ini](const char *key, int fallback) {
        // For example, " 30 " gives 30, while "0", "601", "abc" or a missing key keep the field's
        // default, such as 5 for EsperaBloqueio.
        bool numeric = false;
        const int value =
            ini.value(QStringLiteral("Banco"), QLatin1String(key)).trimmed().toInt(&numeric);
        return numeric && value >= 1 && value <= 600 ? value : fallback;
    };
    s.lockTimeoutSeconds = seconds("EsperaBloqueio", s.lockTimeoutSeconds);
    s.serverWaitSeconds = seconds("EsperaServidor", s.serverWaitSeconds);

    // Each field's current value serves as the fallback, so only a key that is present replaces
    // it, even when its value is empty.
    const auto read = [&ini](const char *section, const char *key, const QString &fallback) {
        return ini.value(QLatin1String(section), QLatin1String(key), fallback);
    };
    s.courtNamespaceBase = read("TCE", "BaseNamespace", s.courtNamespaceBase);
    s.collectorParameterFile = read("TCE", "ArquivoParametrosColetor", s.collectorParameterFile);
    s.collectorDefaultPath = read("TCE", "ColetorPadrao", s.collectorDefaultPath);

    s.designTimeUser = read("Programa", "UsuarioProjeto", s.designTimeUser);
    // Unlike the other paths, this one always passes through inFolder, so even the default becomes
    // an absolute path under the program folder.
    s.diagnosticsFolder = inFolder(
        programFolder, read("Programa", "PastaDiagnostico", QStringLiteral("DIAGNOSTICO")));
    s.executableName = read("Programa", "Executavel", s.executableName);
    s.previousYearExecutable = read("Programa", "ExecutavelAnoAnterior", s.previousYearExecutable);
    s.productTitle = read("Programa", "TituloProduto", s.productTitle);
    s.duplicateRegisterTool =
        read("Programa", "FerramentaCadastrosDuplicados", s.duplicateRegisterTool);

    s.duplicateRegisterToolDownload =
        read("Enderecos", "DownloadCadastrosDuplicados", s.duplicateRegisterToolDownload);
    s.makerWebPage = read("Enderecos", "PaginaFabricante", s.makerWebPage);
    s.makerDownloadSite = read("Enderecos", "SiteDownloads", s.makerDownloadSite);

    s.supportContact = read("Suporte", "Contato", s.supportContact);
    s.supportEmail = read("Suporte", "Email", s.supportEmail);
    return s;
}

} // namespace zolt::config
