#pragma once

#include "data/Credentials.h"
#include "shell/config/IniFile.h"

#include <QString>

namespace zolt::config {

// Values that the suite used to build into the program, kept in one INI file in the program
// folder, "zolt-tcepi.ini" (name found without regard to case). A missing file, section or key
// means the default below; a key present but empty means empty.
//
//   [Banco]       the suite's database account
//     Usuario=SYSDBA
//     Senha=masterkey              Firebird's default password
//     ArquivoSenha=                 a file whose first line is the password; when set it wins
//                                   over Senha, so the password need not sit in this file
//     EsperaBloqueio=5              seconds a write waits for a row another user is changing;
//                                   then it stops and names the table (1 to 600)
//     EsperaServidor=30             seconds without any answer from a Firebird server before
//                                   the program takes it for stopped and ends the operation
//                                   (1 to 600)
//   [TCE]
//     BaseNamespace=http://www.tce.pi.gov.br     scheme and host of the documents' namespaces
//     ArquivoParametrosColetor=TCEPICOLETOR.ini  in the program folder, section PATH, key
//                                                FILETESTE2015
//     ColetorPadrao=C:\ValidadorSagres2015\ValidadorSagres.bat
//   [Programa]
//     UsuarioProjeto=              design-time user: empty means nobody
//     PastaDiagnostico=DIAGNOSTICO  folder of the diagnostic trace, relative to the program folder
//     Executavel=zolt-tcepi
//     ExecutavelAnoAnterior=       empty: the caption never shows the update date
//     TituloProduto=TCE-PI [SAGRES]
//     FerramentaCadastrosDuplicados=AcertaCadastrosDuplicados.exe
//   [Enderecos]                    empty until the installation fills them in
//     DownloadCadastrosDuplicados=
//     PaginaFabricante=
//     SiteDownloads=
//   [Suporte]
//     Contato=
//     Email=
//
// Relative paths (ArquivoSenha, PastaDiagnostico) are taken from the program folder.
// The password is only ever handed to the database driver: describe the account with
// Credentials::redacted().
class ImplementationSettings
{
public:
    static QString fileName() { return QStringLiteral("zolt-tcepi.ini"); }

    // The settings file of the program folder as it is on disk now.
    static ImplementationSettings load();
    // The settings from a given file; relative paths are resolved against programFolder.
    static ImplementationSettings load(const QString &path, const QString &programFolder);

    QString path() const { return m_path; }
    IniFile::Status status() const { return m_status; }

    data::Credentials databaseAccount;
    // Where the password came from: "padrão", "zolt-tcepi.ini" or the password file. Never the
    // password itself.
    QString passwordSource;
    int lockTimeoutSeconds = 5;
    int serverWaitSeconds = 30;
    QString courtNamespaceBase = QStringLiteral("http://www.tce.pi.gov.br");
    QString collectorParameterFile = QStringLiteral("TCEPICOLETOR.ini");
    QString collectorDefaultPath = QStringLiteral("C:\\ValidadorSagres2015\\ValidadorSagres.bat");
    QString designTimeUser;
    QString diagnosticsFolder;
    QString executableName = QStringLiteral("zolt-tcepi");
    QString previousYearExecutable;
    QString productTitle = QStringLiteral("TCE-PI [SAGRES]");
    QString duplicateRegisterTool = QStringLiteral("AcertaCadastrosDuplicados.exe");
    QString duplicateRegisterToolDownload;
    QString makerWebPage;
    QString makerDownloadSite;
    QString supportContact;
    QString supportEmail;

private:
    QString m_path;
    IniFile::Status m_status = IniFile::Status::Missing;
};

} // namespace zolt::config
