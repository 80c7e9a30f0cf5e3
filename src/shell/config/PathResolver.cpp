/*
 * Maps path codes to Windows-style folder texts built from the ZOLT section keys. readKeys() reads
 * the keys and fills in their fall-backs, and the constructor keeps them. resolve() then calls
 * resolveServer() when Servidor is set, or resolveLocal() otherwise. Both resolvers turn the
 * upper-cased code into a Kind through classify(). They then join the base keys to "ARQ" plus a
 * year, to fixed subfolders and to separators. Year offsets come from Ano through yearsBack().
 */
#include "shell/config/PathResolver.h"

#include "shell/config/ConfigError.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/ConversionError.h"
#include "shell/config/FolderCreationError.h"
#include "shell/config/NativePath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zolt::config {

namespace {

// One value per path code that classify() recognises, with Other for any other text. A new code
// needs a value here, entries in classify() and codes(), and cases in both resolvers.
enum class Kind {
    Other,
    D,
    B,
    DA,
    BA,
    B2A,
    B3A,
    B4A,
    TD,
    TB,
    BK,
    BKA,
    BKT,
    BKAD,
    BKAB,
    AP,
    TPD,
    TPB,
    DE,
    DI,
    RTM,
    EXE
};

const QString kBackslash = QStringLiteral("\\");

// "DA" and "BA" match on their first two characters, "B2A" to "B4A" on their first three, every
// other code as a whole. No whole code begins with "DA", "BA" or "BnA", so the order of the
// tests does not change which code is meant.
Kind classify(const QString &upper)
{
    static const QList<std::pair<QString, Kind>> whole = {
        {QStringLiteral("D"), Kind::D},       {QStringLiteral("B"), Kind::B},
        {QStringLiteral("TD"), Kind::TD},     {QStringLiteral("TB"), Kind::TB},
        {QStringLiteral("BK"), Kind::BK},     {QStringLiteral("BKA"), Kind::BKA},
        {QStringLiteral("BKT"), Kind::BKT},   {QStringLiteral("BKAD"), Kind::BKAD},
        {QStringLiteral("BKAB"), Kind::BKAB}, {QStringLiteral("AP"), Kind::AP},
        {QStringLiteral("TPD"), Kind::TPD},   {QStringLiteral("TPB"), Kind::TPB},
        {QStringLiteral("DE"), Kind::DE},     {QStringLiteral("DI"), Kind::DI},
        {QStringLiteral("RTM"), Kind::RTM},   {QStringLiteral("EXE"), Kind::EXE}};
    // The prefix tests come first, so "DA5" and even "DAX" are DA; the suffix of "DAX" later fails
    // in yearOffset().
    const QString two = upper.left(2);
    if (two == QLatin1String("DA"))
        return Kind::DA;
    if (two == QLatin1String("BA"))
        return Kind::BA;
    const QString three = upper.left(3);
    if (three == QLatin1String("B2A"))
        return Kind::B2A;
    if (three == QLatin1String("B3A"))
        return Kind::B3A;
    if (three == QLatin1String("B4A"))
        return Kind::B4A;
    for (const auto &[name, kind] : whole) {
        if (upper == name)
            return kind;
    }
    return Kind::Other;
}

// "DA" alone goes back one year; "DA2" two, "DA0" none.
int yearOffset(const QString &code)
{
    // Everything after the "DA" or "BA" prefix is the count: "DA3" leaves rest "3", which gives 3.
    const QString rest = code.mid(2);
    if (rest.isEmpty())
        return 1;
    bool ok = false;
    // Non-digits, as in "DAX", make toInt fail, and this becomes a ConversionError naming the
    // code.
    const int n = rest.toInt(&ok, 10);
    if (!ok) {
        throw ConversionError(
            rest, QStringLiteral("anos a voltar do código de caminho \"%1\"").arg(code));
    }
    return n;
}

// Called only for the B2A to B4A kinds, whose digit is fixed by the code itself.
int fixedYearsBack(Kind kind)
{
    return kind == Kind::B2A ? 2 : kind == Kind::B3A ? 3 : 4;
}

// The folder, which must exist afterwards: created when missing (one level: its parent must
// exist already, as the suite's other modules expect).
QString created(const QString &folder)
{
    // The folder is checked and created in this machine's form, but the Windows-style text is
    // returned, so callers can compose with it like any other code.
    const QString native = nativePath(folder);
    // QDir::mkdir creates one level only: a missing parent, or a plain file with that name, ends
    // in FolderCreationError.
    if (!QFileInfo(native).isDir() && !QDir().mkdir(native))
        throw FolderCreationError(folder);
    return folder;
}

} // namespace

// SO_Servidor is read with WINDOWS as its fall-back and every other key with an empty one; all of
// them come from section ZOLT.
PathResolver::Keys PathResolver::readKeys(const IniFile &zoltIni)
{
    const QString section = QStringLiteral("ZOLT");
    const auto read = [&](const char *key, const QString &fallback = QString()) {
        return zoltIni.value(section, QLatin1String(key), fallback);
    };
    Keys keys;
    keys.ano = read("Ano");
    keys.servidor = read("Servidor");
    keys.servidorTabdef = read("ServidorTABDEF");
    keys.soServidor = read("SO_Servidor", QStringLiteral("WINDOWS"));
    keys.caminhoBaseDados = read("Caminho_Base_Dados");
    keys.diretorioServidor = read("Diretorio_Servidor");
    keys.caminhoBaseDadosTabdef = read("Caminho_Base_Dados_TABDEF");
    keys.diretorioServidorTabdef = read("Diretorio_Servidor_TABDEF");

    // A blank Diretorio_Servidor_TABDEF, including one of spaces only, takes Diretorio_Servidor;
    // the two fall-backs below only test for empty.
    if (keys.diretorioServidorTabdef.trimmed().isEmpty())
        keys.diretorioServidorTabdef = keys.diretorioServidor;
    // Without its own key, the TABDEF base is Caminho_Base_Dados cut after ZOLT_8:
    // "/opt/zolt_8/dados" gives "/opt/ZOLT_8".
    if (keys.caminhoBaseDadosTabdef.isEmpty())
        keys.caminhoBaseDadosTabdef = cut(keys.caminhoBaseDados);
    if (keys.servidorTabdef.isEmpty())
        keys.servidorTabdef = keys.servidor;
    return keys;
}

PathResolver::PathResolver(Keys keys) : m_keys(std::move(keys)) {}

namespace {

// The message for a folder key that is missing or not a complete path ("C:\...",
// "\\server\share\..." or "/..."): nothing may land relative to wherever the program was
// started. Empty when the key is usable.
QString folderKeyProblem(const QString &key, const QString &value, const QString &example)
{
    // The value is trimmed first, so surrounding blanks neither count as a value nor make a path
    // look relative.
    const QString folder = value.trimmed();
    // A complete path starts with a drive letter and a separator, or with a separator:
    // "C:\ZOLT_8", "\\SRV\ZOLT_8" and "/opt" pass, while "C:ZOLT_8" and "ZOLT_8" do not.
    static const QRegularExpression complete(QStringLiteral("^([A-Za-z]:[\\\\/]|[\\\\/])"));
    if (!folder.isEmpty() && complete.match(folder).hasMatch())
        return QString();
    const QString what = folder.isEmpty()
                             ? QStringLiteral("está ausente ou vazia")
                             : QStringLiteral("não é um caminho completo (\"%1\")").arg(folder);
    return QStringLiteral("Configuração inválida no ZOLT.INI: a chave %1 da seção [ZOLT] %2. "
                          "Informe %3.")
        .arg(key, what, example);
}

} // namespace

QString PathResolver::baseProblem(const Keys &keys)
{
    // Local mode: every folder lies under Caminho_Base_Dados. Server mode: the folders this
    // machine writes (the month's data, the exports, RTM) lie under Diretorio_Servidor, while
    // Caminho_Base_Dados is the server's own view and not checked here.
    if (keys.servidor.isEmpty()) {
        return folderKeyProblem(QStringLiteral("Caminho_Base_Dados"), keys.caminhoBaseDados,
                                QStringLiteral("a pasta completa dos bancos de dados, por exemplo "
                                               "C:\\ZOLT_8\\"));
    }
    return folderKeyProblem(QStringLiteral("Diretorio_Servidor"), keys.diretorioServidor,
                            QStringLiteral("a pasta completa do servidor vista desta máquina, "
                                           "por exemplo \\\\SERVIDOR\\ZOLT_8\\"));
}

QString PathResolver::resolve(const QString &code) const
{
    return serverMode() ? resolveServer(code) : resolveLocal(code);
}

QString PathResolver::resolveServer(const QString &code) const
{
    const QString upper = code.toUpper();
    const Keys &k = m_keys;
    // The year folder name, such as "ARQ2024" for Ano 2024; Ano is used here as text, unlike in
    // yearsBack().
    const QString arq = QStringLiteral("ARQ") + k.ano;
    // The server's view of the data folder: Servidor "SRV" with Caminho_Base_Dados "/opt/zolt_8/"
    // gives "SRV:/opt/zolt_8/".
    const QString server = k.servidor + QLatin1Char(':') + k.caminhoBaseDados;
    switch (classify(upper)) {
    case Kind::D:
        // D-side codes build on Diretorio_Servidor, this machine's view, and end in a backslash;
        // B-side codes end in sep(), the server's separator.
        return k.diretorioServidor + arq + kBackslash;
    case Kind::B:
        // With the keys above, SO_Servidor LINUX and Ano 2024, this gives
        // "SRV:/opt/zolt_8/ARQ2024/".
        return server + arq + sep();
    case Kind::DA:
        // "DA2" with Ano 2024 gives Diretorio_Servidor followed by "ARQ2022\".
        return k.diretorioServidor + QStringLiteral("ARQ") + yearsBack(yearOffset(upper)) +
               kBackslash;
    case Kind::BA:
        return server + QStringLiteral("ARQ") + yearsBack(yearOffset(upper)) + sep();
    case Kind::B2A:
    case Kind::B3A:
    case Kind::B4A:
        // classify() runs again only to tell which of the three fixed offsets applies.
        return server + QStringLiteral("ARQ") + yearsBack(fixedYearsBack(classify(upper))) + sep();
    case Kind::TD:
        // cut() drops any subfolders past ZOLT_8 before TABDEF is added.
        return tabdefFolder(cut(k.diretorioServidorTabdef));
    case Kind::TB:
        // A separator is added unless the base ends in a backslash: "SRV" with "/opt/ZOLT_8" gives
        // "SRV:/opt/ZOLT_8/TABDEF/".
        return k.servidorTabdef + QLatin1Char(':') + k.caminhoBaseDadosTabdef +
               (k.caminhoBaseDadosTabdef.endsWith(kBackslash) ? QString() : sep()) +
               QStringLiteral("TABDEF") + sep();
    case Kind::BK:
        return k.caminhoBaseDados + arq + sep();
    case Kind::BKA:
        return k.caminhoBaseDados + QStringLiteral("ARQ") + yearsBack(1) + sep();
    case Kind::BKT:
        return k.caminhoBaseDados + arq + sep() + QStringLiteral("TEMP") + sep();
    case Kind::BKAD:
        return created(k.diretorioServidor + arq + QStringLiteral("\\BCK\\"));
    case Kind::BKAB:
        // The folder is made through this machine's view first, and then the matching text under
        // Caminho_Base_Dados, the server's view, is returned.
        created(k.diretorioServidor + arq + QStringLiteral("\\BCK\\"));
        return k.caminhoBaseDados + arq + sep() + QStringLiteral("BCK") + sep();
    case Kind::AP:
        return k.diretorioServidor;
    case Kind::TPD:
        return created(k.diretorioServidor + arq + QStringLiteral("\\TEMP\\"));
    case Kind::TPB:
        // Same pattern as BKAB, for TEMP.
        created(k.diretorioServidor + arq + QStringLiteral("\\TEMP\\"));
        return k.caminhoBaseDados + arq + sep() + QStringLiteral("TEMP") + sep();
    case Kind::DE:
        return created(k.diretorioServidor + arq + QStringLiteral("\\EXPORTA\\"));
    case Kind::DI:
        return created(k.diretorioServidor + arq + QStringLiteral("\\IMPORTA\\"));
    case Kind::RTM:
        return created(k.diretorioServidor + QStringLiteral("RTM\\"));
    case Kind::EXE:
        // The suite folder with a trailing backslash: "\\SRV\zolt_8\dados\" is cut to
        // "\\SRV\ZOLT_8" and becomes "\\SRV\ZOLT_8\".
        return addbs(cut(k.diretorioServidor));
    case Kind::Other:
        break;
    }
    // In server mode an unknown code yields an empty text, unlike in local mode.
    return QString();
}

QString PathResolver::resolveLocal(const QString &code) const
{
    const QString upper = code.toUpper();
    const QString &base = m_keys.caminhoBaseDados;
    // With Caminho_Base_Dados "C:\ZOLT_8\" and Ano 2024 this is "C:\ZOLT_8\ARQ2024", so "D" gives
    // "C:\ZOLT_8\ARQ2024\".
    const QString arq = base + QStringLiteral("ARQ") + m_keys.ano;
    switch (classify(upper)) {
    case Kind::B:
    case Kind::D:
    case Kind::BK:
        // B, D and BK all name the year folder, because local mode has no separate server view.
        return arq + kBackslash;
    case Kind::BA:
    case Kind::DA:
        // The offset comes from the code itself: "BA" alone means last year and "BA0" the current
        // one.
        return base + QStringLiteral("ARQ") + yearsBack(yearOffset(upper)) + kBackslash;
    case Kind::B2A:
    case Kind::B3A:
    case Kind::B4A:
        return base + QStringLiteral("ARQ") + yearsBack(fixedYearsBack(classify(upper))) +
               kBackslash;
    case Kind::AP:
        return base;
    case Kind::BKAD:
    case Kind::BKAB:
        return created(arq + QStringLiteral("\\BCK\\"));
    case Kind::TPB:
    case Kind::TPD:
        return created(arq + QStringLiteral("\\TEMP\\"));
    case Kind::DE:
        return created(arq + QStringLiteral("\\EXPORTA\\"));
    case Kind::DI:
        return created(arq + QStringLiteral("\\IMPORTA\\"));
    case Kind::RTM:
        return created(base + QStringLiteral("RTM\\"));
    case Kind::EXE:
        return addbs(cut(base));
    default:
        // TD, TB, BKA, BKT and any unknown code: the auxiliary-tables folder.
        return tabdefFolder(cut(base));
    }
}

// Only the B-side codes count, whose results carry a server prefix or lie under
// Caminho_Base_Dados; TD, the other D-side codes, AP, RTM, EXE and unknown codes give false.
bool PathResolver::isServerView(const QString &code) const
{
    if (!serverMode())
        return false;
    switch (classify(code.toUpper())) {
    case Kind::B:
    case Kind::BA:
    case Kind::B2A:
    case Kind::B3A:
    case Kind::B4A:
    case Kind::TB:
    case Kind::BK:
    case Kind::BKA:
    case Kind::BKT:
    case Kind::BKAB:
    case Kind::TPB:
        return true;
    default:
        return false;
    }
}

// A fixed listing, kept apart from classify()'s table.
QStringList PathResolver::codes()
{
    return {QStringLiteral("D"),    QStringLiteral("B"),    QStringLiteral("DA"),
            QStringLiteral("BA"),   QStringLiteral("B2A"),  QStringLiteral("B3A"),
            QStringLiteral("B4A"),  QStringLiteral("TD"),   QStringLiteral("TB"),
            QStringLiteral("BK"),   QStringLiteral("BKA"),  QStringLiteral("BKT"),
            QStringLiteral("BKAD"), QStringLiteral("BKAB"), QStringLiteral("AP"),
            QStringLiteral("TPD"),  QStringLiteral("TPB"),  QStringLiteral("DE"),
            QStringLiteral("DI"),   QStringLiteral("RTM"),  QStringLiteral("EXE")};
}

// The match ignores case, but the name is written back in capitals and the part before it is kept:
// "d:\zolt_8\dados" gives "d:\ZOLT_8". A text without ZOLT_8 comes back unchanged.
QString PathResolver::cut(const QString &x)
{
    static const QString suiteFolder = QStringLiteral("ZOLT_8");
    const qsizetype at = x.indexOf(suiteFolder, 0, Qt::CaseInsensitive);
    if (at < 0)
        return x;
    return x.left(at) + suiteFolder;
}

QString PathResolver::addbs(const QString &x)
{
    return x.endsWith(kBackslash) ? x : x + kBackslash;
}

// The base may arrive with or without a trailing backslash: "C:\ZOLT_8" and "C:\ZOLT_8\" both give
// "C:\ZOLT_8\TABDEF\".
QString PathResolver::tabdefFolder(const QString &base) const
{
    return base.endsWith(kBackslash) ? base + QStringLiteral("TABDEF\\")
                                     : base + QStringLiteral("\\TABDEF\\");
}

// Ano minus n, as text: Ano "2024" with n 2 gives "2022". An empty or non-numeric Ano throws
// ConversionError.
QString PathResolver::yearsBack(int n) const
{
    bool ok = false;
    const int year = m_keys.ano.toInt(&ok, 10);
    if (!ok)
        throw ConversionError(m_keys.ano, QStringLiteral("Ano do ZOLT.INI"));
    return QString::number(year - n);
}

// The separator on the database server's side: only the exact upper-case text LINUX selects a
// slash, and every other value gives a backslash.
QString PathResolver::sep() const
{
    return m_keys.soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : kBackslash;
}

} // namespace zolt::config
