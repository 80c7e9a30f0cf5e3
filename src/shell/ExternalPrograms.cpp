/*
 * Launches a configured duplicate-records tool and a collector file, and runs command lines as
 * detached processes. The injected Starter and Opener do the actual start and open. This code
 * checks that the files exist, converts Windows-style paths and warns through the Prompter when a
 * file is missing or a start fails.
 */
#include "shell/ExternalPrograms.h"

#include "shell/ShellLog.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <exception>

namespace zolt::shell {

namespace {
// Paths written in the Windows style reach this machine's file system with its separators.
QString native(const QString &path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString copy = path;
    copy.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return copy;
#endif
}
} // namespace

ExternalPrograms::ExternalPrograms(Settings settings, Prompter &prompter, Starter starter,
                                   Opener opener)
    : m_settings(std::move(settings)), m_prompter(prompter), m_starter(std::move(starter)),
      m_opener(std::move(opener))
{
}

void ExternalPrograms::runDuplicateTool()
{
    // The folder and file name are joined with no separator added, so the configured folder must
    // end with one.
    const QString tool = native(m_settings.programFolder + m_settings.duplicateToolFile);
    bool started = false;
    try {
        if (QFileInfo::exists(tool)) {
            // Quoted, so that a program folder with blanks stays one program name; a tool that
            // would not start is a problem the user must hear about, not a silent nothing.
            started = m_starter(QLatin1Char('"') + tool + QLatin1Char('"'));
        } else {
            m_prompter.message(
                QStringLiteral(
                    "O arquivo Necessário para Execução do Programa não foi Localizado\" "
                    "!\r\rArquivo: \"") +
                    m_settings.duplicateToolFile +
                    QStringLiteral("\"\r\rFaça um Donwload do Arquivo em: \"") +
                    m_settings.duplicateToolAddress + QStringLiteral("\"!\r\rSalve em: ") +
                    m_settings.programFolder,
                QStringLiteral("Atenção"), MessageIcon::Information);
            // A missing file already got its own message, so the generic failure warning below is
            // skipped.
            return;
        }
    } catch (const std::exception &error) {
        // A throwing starter is logged and leaves started false, so the user still sees the
        // warning.
        qCWarning(lcShell, "duplicate-records tool not started: %s", error.what());
    }
    if (!started)
        m_prompter.message(QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros "
                                          "Duplicados\" !\r\r               Favor Verificar !!!   "
                                          "            "),
                           QStringLiteral("Atenção"), MessageIcon::Warning);
}

void ExternalPrograms::openCollector()
{
    const QString path = m_settings.collectorPath;
    if (QFileInfo::exists(native(path))) {
        const QString previous = QDir::currentPath();
        // The working directory is switched to the file's folder only for the opener's call and
        // restored right after.
        QDir::setCurrent(QFileInfo(native(path)).absolutePath());
        m_opener(native(path));
        QDir::setCurrent(previous);
        return;
    }
    // The message shows the path as configured, not with converted separators.
    m_prompter.message(QStringLiteral("O arquivo ") + path +
                           QStringLiteral(" não foi encontrado! Verifique se o Coletor Sagres foi "
                                          "instalado corretamente ou se o caminho do arquivo esta "
                                          "definido corretamente!"),
                       QStringLiteral("ATENÇÃO"), MessageIcon::Information);
}

bool ExternalPrograms::EXECUTA_PROGRAMA(const QString &commandLine)
{
    // Quoted parts stay whole, so a quoted program path with blanks becomes one program name. An
    // empty or blank line gives no parts and returns false.
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return false;
    const QString program = parts.takeFirst();
    // Returns as soon as the process starts, without waiting for it, and false when it could not
    // be started.
    return QProcess::startDetached(program, parts);
}

} // namespace zolt::shell
