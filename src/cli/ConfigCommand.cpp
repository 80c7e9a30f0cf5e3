/*
 * Implements the config command. It parses an optional --code, loads the workspace and the
 * ZOLT.INI it located, and prints one trimmed "name: value" line per fact to standard output,
 * while problems go to standard error. Without --code it prints the INI location and keys, the
 * implementation settings, the engine mode, the folder of every path code and whether each of the
 * two databases opens. With --code it only checks that the INI is readable and prints that code's
 * folder. The print helpers return false after writing their own message, and run turns any false,
 * or any workspace problem, into ExitCode::Failure.
 */
#include "cli/ConfigCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "shell/config/ConfigError.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/IniFile.h"
#include "shell/config/NativePath.h"
#include "shell/config/Workspace.h"
#include "util/Error.h"

#include <QFileInfo>

namespace zolt::cli {

namespace {

using config::IniFile;

// Joins name and value with ": " and trims the whole line, so an empty value prints as "name:"
// with no trailing space; for example, line(out, "modo", "") prints "modo:".
void line(QTextStream &out, const QString &name, const QString &value)
{
    out << (name + QStringLiteral(": ") + value).trimmed() << Qt::endl;
}

// Portuguese yes/no for the boolean facts, such as the per-user copy and whether a database opens.
QString yesNo(bool value)
{
    return value ? QStringLiteral("sim") : QStringLiteral("não");
}

// Maps each IniFile status to its printed word; a value outside the three cases gives an empty
// string, which line() then trims to "name:".
QString statusText(IniFile::Status status)
{
    switch (status) {
    case IniFile::Status::Loaded:
        return QStringLiteral("lido");
    case IniFile::Status::Missing:
        return QStringLiteral("não encontrado");
    case IniFile::Status::Unreadable:
        return QStringLiteral("ilegível");
    }
    return QString();
}

// Prints the fixed section.key pairs in this order, each as "SECTION.Key: value", or "(ausente)"
// when the file lacks the key. A key that is present with an empty value therefore prints as
// "SECTION.Key:", which keeps it apart from a missing one.
void printKeys(const IniFile &ini, QTextStream &out)
{
    static const QList<std::pair<const char *, const char *>> keys = {
        {"ZOLT", "Ano"},
        {"ZOLT", "Servidor"},
        {"ZOLT", "ServidorTABDEF"},
        {"ZOLT", "SO_Servidor"},
        {"ZOLT", "Caminho_Base_Dados"},
        {"ZOLT", "Diretorio_Servidor"},
        {"ZOLT", "Caminho_Base_Dados_TABDEF"},
        {"ZOLT", "Diretorio_Servidor_TABDEF"},
        {"ZOLT", "DLL"},
        {"ZOLT", "TERMINAL_SERVICES"},
        {"TCEPI", "BLOCO_NOTAS"}};
    for (const auto &[section, key] : keys) {
        const QString s = QLatin1String(section);
        const QString k = QLatin1String(key);
        line(out, s + QLatin1Char('.') + k,
             ini.contains(s, k) ? ini.value(s, k) : QStringLiteral("(ausente)"));
    }
}

} // namespace

QString ConfigCommand::summary() const
{
    // Resolving a code creates its folder when the program would, so the listing shows exactly
    // what the program will use.
    return QStringLiteral("mostra o ZOLT.INI em uso, as pastas dos códigos de caminho (criando "
                          "as que o programa cria) e se os bancos abrem");
}

// Parses the options, picks the codes to list (all of PathResolver::codes(), or only the trimmed
// --code) and then prints in a fixed order; every failing step returns ExitCode::Failure after its
// message, and only option mistakes go through usageError.
int ConfigCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(name(), summary());
    parser.addValueOption(QStringLiteral("code"),
                          QStringLiteral("mostra só a pasta deste código de caminho (B, D, TD, "
                                         "AP ...)"),
                          QStringLiteral("CODIGO"));
    // A parse that yields an exit code ends the command with that code before anything is loaded.
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    // config takes no positional arguments; the first extra one is named in the error.
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    QStringList codes = config::PathResolver::codes();
    if (parser.isSet(QStringLiteral("code"))) {
        const QString code = parser.value(QStringLiteral("code")).trimmed();
        // A --code made only of blanks is refused rather than treated as absent, because isSet is
        // still true for it.
        if (code.isEmpty())
            return parser.usageError(err, QStringLiteral("Informe o código de caminho (--code)."));
        codes = {code};
    }

    // The workspace is loaded before any output; the INI is then read again from the located path,
    // so that its status and keys can be shown.
    const config::Workspace workspace = config::Workspace::load();
    const config::ConfigLocator::Location &location = workspace.zoltIni();
    const IniFile ini = IniFile::load(location.filePath);
    // oneCode decides what is printed: with --code, no location, settings, mode or database lines
    // appear.
    const bool oneCode = parser.isSet(QStringLiteral("code"));
    if (oneCode) {
        // Only that code's folder, as the option says.
        if (!iniReadable(location, ini, err))
            return ExitCode::Failure;
    } else {
        if (!printLocation(location, ini, out, err))
            return ExitCode::Failure;
        printSettings(workspace.settings(), out);
    }
    // One message, and nothing created in the working directory.
    if (const QString problem = workspace.problem(); !problem.isEmpty()) {
        err << problem << Qt::endl;
        return ExitCode::Failure;
    }
    // With --code the output ends after that one folder, and the databases are not tried.
    if (oneCode)
        return printPaths(workspace.paths(), codes, out, err) ? ExitCode::Ok : ExitCode::Failure;
    // The mode line is reached only after the INI and workspace checks have passed.
    line(out, QStringLiteral("modo"),
         workspace.engineMode() == config::Workspace::EngineMode::Server
             ? QStringLiteral("servidor")
             : QStringLiteral("local"));
    bool ok = printPaths(workspace.paths(), codes, out, err);
    // printDatabases is evaluated before "&& ok", so it runs even when a path failed; the exit is
    // Ok only when both steps succeeded.
    ok = printDatabases(workspace, out, err) && ok;
    return ok ? ExitCode::Ok : ExitCode::Failure;
}

// Where ZOLT.INI was found and what it holds. False (after the message) when it cannot be read:
// every path would then be made up of defaults, which helps nobody.
bool ConfigCommand::printLocation(const config::ConfigLocator::Location &location,
                                  const IniFile &ini, QTextStream &out, QTextStream &err)
{
    // The location lines come before the readability check, so a missing or unreadable INI still
    // shows where it was looked for and what its status is.
    line(out, QStringLiteral("pasta_programa"), location.programFolder);
    line(out, QStringLiteral("pasta_usuario"),
         location.perUserFolder.isEmpty() ? QStringLiteral("(nenhuma)") : location.perUserFolder);
    line(out, QStringLiteral("zolt_ini"),
         location.filePath.isEmpty() ? QStringLiteral("(não encontrado)") : location.filePath);
    line(out, QStringLiteral("zolt_ini_copia_usuario"), yesNo(location.perUser));
    line(out, QStringLiteral("zolt_ini_situacao"), statusText(ini.status()));
    if (!iniReadable(location, ini, err))
        return false;
    printKeys(ini, out);
    return true;
}

// For Missing or Unreadable, writes the one matching message to err and returns false; Loaded
// passes. The Missing message names the folder that was searched, and the Unreadable one names the
// file's path.
bool ConfigCommand::iniReadable(const config::ConfigLocator::Location &location, const IniFile &ini,
                                QTextStream &err)
{
    if (ini.status() == IniFile::Status::Missing) {
        err << QStringLiteral("Arquivo de configuração ZOLT.INI não encontrado na pasta %1")
                   .arg(location.folder)
            << Qt::endl;
        return false;
    }
    if (ini.status() == IniFile::Status::Unreadable) {
        err << QStringLiteral("Não foi possível ler o arquivo de configuração %1")
                   .arg(location.filePath)
            << Qt::endl;
        return false;
    }
    return true;
}

// Prints the implementation settings in a fixed order; for the password only its source
// (passwordSource) is shown, never its value.
void ConfigCommand::printSettings(const config::ImplementationSettings &s, QTextStream &out)
{
    line(out, QStringLiteral("configuracoes"), s.path());
    line(out, QStringLiteral("configuracoes_situacao"), statusText(s.status()));
    line(out, QStringLiteral("banco_usuario"), s.databaseAccount.user);
    line(out, QStringLiteral("banco_senha"),
         QStringLiteral("(oculta; origem: %1)").arg(s.passwordSource));
    line(out, QStringLiteral("base_namespace"), s.courtNamespaceBase);
    line(out, QStringLiteral("arquivo_parametros_coletor"), s.collectorParameterFile);
    line(out, QStringLiteral("coletor_padrao"), s.collectorDefaultPath);
    line(out, QStringLiteral("usuario_projeto"), s.designTimeUser);
    line(out, QStringLiteral("pasta_diagnostico"), s.diagnosticsFolder);
    line(out, QStringLiteral("executavel"), s.executableName);
    line(out, QStringLiteral("executavel_ano_anterior"), s.previousYearExecutable);
    line(out, QStringLiteral("titulo_produto"), s.productTitle);
    line(out, QStringLiteral("ferramenta_cadastros_duplicados"), s.duplicateRegisterTool);
    line(out, QStringLiteral("download_cadastros_duplicados"), s.duplicateRegisterToolDownload);
    line(out, QStringLiteral("pagina_fabricante"), s.makerWebPage);
    line(out, QStringLiteral("site_downloads"), s.makerDownloadSite);
    line(out, QStringLiteral("suporte_contato"), s.supportContact);
    line(out, QStringLiteral("suporte_email"), s.supportEmail);
}

// Every code is tried even after one fails, so that one run shows the whole picture.
bool ConfigCommand::printPaths(const config::PathResolver &resolver, const QStringList &codes,
                               QTextStream &out, QTextStream &err)
{
    bool ok = true;
    // One wrong key (a year that is no number) fails many codes alike: its message is told once.
    QStringList told;
    for (const QString &code : codes) {
        const QString name = QStringLiteral("caminho.") + code;
        try {
            // Resolving may create the folder, as the summary says; a util::Error thrown here
            // marks this code "(erro)", and the loop goes on with the next code.
            const QString folder = resolver.resolve(code);
            line(out, name, folder);
            // Codes that are not a server view get a second ".local" line with the folder in
            // native form; for example, code B prints both caminho.B and caminho.B.local.
            if (!resolver.isServerView(code))
                line(out, name + QStringLiteral(".local"), config::nativePath(folder));
        } catch (const util::Error &error) {
            line(out, name, QStringLiteral("(erro)"));
            // Messages are compared as text: if ten codes fail with the same message, err shows it
            // once, while all ten output lines read "(erro)".
            if (!told.contains(error.message())) {
                err << error.message() << Qt::endl;
                told << error.message();
            }
            ok = false;
        }
    }
    return ok;
}

// Tries the suite database of the workspace year and then the plan database, each reached through
// a pointer to the Workspace member that locates it. For each one it prints the connection string
// and whether it opens with the settings' database account.
bool ConfigCommand::printDatabases(const config::Workspace &workspace, QTextStream &out,
                                   QTextStream &err)
{
    const auto account = workspace.settings().databaseAccount;
    using Locate = data::DatabaseLocation (config::Workspace::*)() const;
    const QList<std::pair<QString, Locate>> databases = {
        {config::Workspace::suiteFileName(workspace.year()), &config::Workspace::suiteDatabase},
        {config::Workspace::planFileName(), &config::Workspace::planDatabase}};
    bool ok = true;
    for (const auto &[file, locate] : databases) {
        const QString name = QStringLiteral("banco.") + file;
        try {
            // A util::Error thrown while locating or testing marks this database "(erro)", and the
            // next one is still tried.
            const auto location = (workspace.*locate)();
            line(out, name, location.connectionString());
            const bool opens = config::DatabaseFileTest::opens(location, account);
            line(out, name + QStringLiteral(".abre"), yesNo(opens));
            if (!opens) {
                // A file that is there but does not open is not "not found": say which it is.
                const bool present = !location.isServer() && QFileInfo::exists(location.filePath());
                err << (present ? QStringLiteral("Base de Dados do sistema não pôde ser aberta: "
                                                 "%1 (o arquivo existe, mas não é um banco "
                                                 "Firebird válido ou não pode ser aberto para "
                                                 "gravação)")
                                : QStringLiteral("Base de Dados do sistema não encontrada: %1"))
                           .arg(location.connectionString())
                    << Qt::endl;
                ok = false;
            }
        } catch (const util::Error &error) {
            line(out, name, QStringLiteral("(erro)"));
            err << error.message() << Qt::endl;
            ok = false;
        }
    }
    return ok;
}

} // namespace zolt::cli
