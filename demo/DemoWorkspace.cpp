/*
 * Builds a demo workspace folder. create validates the options, prepares the folder and writes its
 * marker file, then creates the plan and suite databases. It fills the suite database with the
 * municipality and the chosen faults, writes the court table files and ZOLT.INI, and returns a
 * summary as lines. Any failure after the folder is prepared removes what was made (the whole
 * folder if create made it, otherwise its contents) and rethrows database and packet errors as
 * DemoError.
 */
#include "demo/DemoWorkspace.h"

#include "util/AtomicFileWriter.h"

#include "data/DatabaseCreator.h"
#include "data/DatabaseError.h"
#include "data/SchemaScripts.h"
#include "demo/CourtTableFiles.h"
#include "demo/DemoError.h"
#include "demo/DemoFaults.h"
#include "demo/DemoMunicipality.h"
#include "util/AtomicFileWriter.h"
#include "util/DataPacket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace zolt::demo {

namespace {

// Every check runs before the disk is touched: the year must be 2014 to 2016, the scale 1 to 1000,
// and the fault names are checked by DemoFaults.
void validate(const DemoOptions &options)
{
    if (options.dir.trimmed().isEmpty())
        throw DemoError(QStringLiteral("Informe a pasta do ambiente de demonstração (--dir)."));
    if (options.year < 2014 || options.year > 2016)
        throw DemoError(
            QStringLiteral("Ano inválido: %1. Use 2014, 2015 ou 2016.").arg(options.year));
    if (options.scale < 1 || options.scale > 1000)
        throw DemoError(
            QStringLiteral("Escala inválida: %1. Use um número de 1 a 1000.").arg(options.scale));
    DemoFaults::validate(options.faults);
}

// Prepares the workspace folder. Returns true when the folder itself was created here, so a
// failure can remove it; otherwise only its contents are ours to remove.
bool prepareFolder(const DemoOptions &options)
{
    QDir dir(options.dir);
    if (!dir.exists()) {
        if (!QDir().mkpath(dir.absolutePath()))
            throw DemoError(
                QStringLiteral("Não é possível criar o diretório: %1").arg(dir.absolutePath()));
        return true;
    }
    // Hidden entries count too, so a folder holding only dotfiles still needs --force.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (!entries.isEmpty()) {
        if (!options.force)
            throw DemoError(QStringLiteral("A pasta \"%1\" não está vazia. Use --force para "
                                           "substituir o seu conteúdo.")
                                .arg(dir.absolutePath()));
        // --force replaces a workspace this program made, never a folder of the user's: a
        // mistyped --dir must not wipe a home or a data folder.
        if (!QFileInfo(dir.filePath(DemoWorkspace::markerFileName())).isFile())
            throw DemoError(
                QStringLiteral("A pasta \"%1\" não está vazia e não é um ambiente de "
                               "demonstração criado por este programa (falta o arquivo %2); "
                               "ela não será apagada, nem com --force.")
                    .arg(dir.absolutePath(), DemoWorkspace::markerFileName()));
        for (const QString &entry : entries) {
            const QString path = dir.filePath(entry);
            // A symlink to a folder is removed as a link with QFile::remove, so the folder it
            // points to keeps its contents.
            const bool removed = QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()
                                     ? QDir(path).removeRecursively()
                                     : QFile::remove(path);
            if (!removed)
                throw DemoError(QStringLiteral("Não foi possível remover \"%1\".").arg(path));
        }
    }
    // An existing folder, empty or just emptied, was not made here, so a later failure empties it
    // but keeps it.
    return false;
}

// mkpath also succeeds when the folder already exists; the mode set below is 0755, owner full,
// group and others read and enter.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw DemoError(QStringLiteral("Não é possível criar o diretório: %1").arg(path));
    // A Firebird server running under its own account may have to reach these files too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}

void writeIni(const DemoOptions &options)
{
    // Caminho_Base_Dados gets the absolute workspace path with a trailing slash; lines end in CRLF
    // and the text is encoded with the local 8-bit codec.
    const QString base = QDir(options.dir).absolutePath() + QLatin1Char('/');
    const QString text = QStringLiteral("[ZOLT]\r\n"
                                        "Ano=%1\r\n"
                                        "Servidor=\r\n"
                                        "Caminho_Base_Dados=%2\r\n"
                                        "TERMINAL_SERVICES=N\r\n"
                                        "\r\n"
                                        "[TCEPI]\r\n"
                                        "BLOCO_NOTAS=\r\n")
                             .arg(options.year)
                             .arg(base);
    try {
        util::AtomicFileWriter::writeFile(QDir(options.dir).filePath(QStringLiteral("ZOLT.INI")),
                                          text.toLocal8Bit());
    } catch (const util::FileWriteError &error) {
        // The DemoError reaches create's catch-all handler, which still cleans up before
        // rethrowing it.
        throw DemoError(error.message());
    }
}

void removeCreated(const DemoOptions &options, bool folderCreated)
{
    QDir dir(options.dir);
    // When create made the folder, the whole folder goes; otherwise every entry, marker included,
    // is removed and the folder stays. Removal failures are ignored here.
    if (folderCreated) {
        dir.removeRecursively();
        return;
    }
    for (const QString &entry :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = dir.filePath(entry);
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

QString seconds(const QElapsedTimer &timer)
{
    // Milliseconds shown as seconds with one decimal: 1234 ms gives "1.2 s".
    return QString::number(double(timer.elapsed()) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

} // namespace

QString DemoWorkspace::suiteDatabaseFile(const DemoOptions &options)
{
    // For year 2015 the file is ARQ2015/ZOLT2015.FDB inside the workspace.
    return QDir(options.dir).absoluteFilePath(QStringLiteral("ARQ%1/ZOLT%1.FDB").arg(options.year));
}

QString DemoWorkspace::planDatabaseFile(const DemoOptions &options)
{
    return QDir(options.dir).absoluteFilePath(QStringLiteral("TABDEF/TCE_PCASP.FDB"));
}

QStringList DemoWorkspace::create(const DemoOptions &options, const Progress &progress)
{
    validate(options);
    // say skips the call when no progress callback was given.
    const auto say = [&progress](const QString &text) {
        if (progress)
            progress(text);
    };
    const bool folderCreated = prepareFolder(options);
    // The mark that lets a later --force replace this folder.
    try {
        util::AtomicFileWriter::writeFile(QDir(options.dir).filePath(markerFileName()),
                                          "zolt-tcepi demo\n");
    } catch (const util::FileWriteError &error) {
        // The marker write sits outside the main try, so its own failure cleans up here before
        // rethrowing as DemoError.
        removeCreated(options, folderCreated);
        throw DemoError(error.message());
    }
    QStringList summary;
    QElapsedTimer timer;
    timer.start();
    try {
        const QString root = QDir(options.dir).absolutePath();
        // The year folder and TABDEF must exist before the databases are created inside them.
        makeFolder(root + QStringLiteral("/ARQ%1").arg(options.year));
        makeFolder(root + QStringLiteral("/TABDEF"));
        const data::DatabaseCreator creator(options.credentials);

        say(QStringLiteral("Criando o banco do plano de contas..."));
        creator.create(data::DatabaseLocation::embedded(planDatabaseFile(options)),
                       data::SchemaScripts::plan());

        say(QStringLiteral("Criando o banco do exercício %1...").arg(options.year));
        DemoMunicipality municipality(options);
        QStringList faults;
        // The callback runs on the new suite database's connection: it fills the municipality
        // first and then applies the faults on top, keeping their report lines for the summary.
        creator.create(data::DatabaseLocation::embedded(suiteDatabaseFile(options)),
                       data::SchemaScripts::suite(),
                       [&municipality, &faults, &options](QSqlDatabase &db) {
                           municipality.fill(db);
                           faults = DemoFaults::applyToDatabase(db, options.year, options.faults,
                                                                options.reportFaults);
                       });

        say(QStringLiteral("Gravando as tabelas do TCE..."));
        const QStringList tables = CourtTableFiles::write(root + QStringLiteral("/TABDEF"));
        // Fault changes to the table files run after the files are written, so they alter what
        // CourtTableFiles produced.
        DemoFaults::applyToFiles(root + QStringLiteral("/TABDEF"), options.faults);
        writeIni(options);

        summary << QStringLiteral("pasta: %1").arg(root)
                << QStringLiteral("ZOLT.INI: %1/ZOLT.INI").arg(root)
                << QStringLiteral("banco do exercício: %1").arg(suiteDatabaseFile(options))
                << QStringLiteral("banco do plano de contas: %1").arg(planDatabaseFile(options))
                << QStringLiteral("tabelas do TCE: %1").arg(tables.join(QStringLiteral(", ")))
                << QStringLiteral("exercício: %1").arg(options.year)
                << QStringLiteral("escala: %1").arg(options.scale)
                << QStringLiteral("semente: %1").arg(options.seed);
        // The municipality's lines and the fault lines follow the fixed ones, and the elapsed time
        // comes last.
        summary << municipality.summary() << faults;
        summary << QStringLiteral("tempo: %1").arg(seconds(timer));
    } catch (const data::DatabaseError &error) {
        removeCreated(options, folderCreated);
        throw DemoError(error.message());
    } catch (const util::DataPacketError &error) {
        removeCreated(options, folderCreated);
        throw DemoError(error.message());
    } catch (...) {
        removeCreated(options, folderCreated);
        throw;
    }
    return summary;
}

} // namespace zolt::demo
