/*
 * Writes a file through a hidden temporary in the same folder, which replaces the target only
 * after its data is synced and closed. open() or begin() creates the temporary exclusively. Writes
 * gather in a buffer that is flushed in blocks, and commit() flushes, syncs, closes and renames.
 * The first failure is kept as a Portuguese message, makes later writes fail, and ends in
 * FileWriteError with the temporary removed. A process-wide injected fault can fail chosen files
 * at the write, sync or rename stage.
 */
#include "util/AtomicFileWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zolt::util {

namespace {

// Buffered bytes go to the file each time they reach 256 KiB, and the remainder goes at commit().
constexpr qsizetype kBlock = 256 * 1024;

// Process-wide and shared by every writer: set by setFaultForTesting() and counted per matching
// file in open().
std::optional<AtomicFileWriter::Fault> injectedFault;
int injectedFaultMatches = 0;

// On both systems creation fails with EEXIST when the name is taken, so two writers never share a
// temporary.
int openExclusive(const QString &path)
{
#ifdef Q_OS_WIN
    return ::_wopen(reinterpret_cast<const wchar_t *>(path.utf16()),
                    _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    // Held while the file is written: removeLeftovers() tells a live writer's file from one
    // that a killed process left. The system drops the lock with the process.
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
#endif
}

long long writeSome(int fd, const char *data, qint64 size)
{
#ifdef Q_OS_WIN
    // _write takes an unsigned count, so one call is capped at 1 GiB and rawWrite() loops for the
    // rest.
    return ::_write(fd, data, unsigned(std::min<qint64>(size, 1 << 30)));
#else
    return ::write(fd, data, size_t(size));
#endif
}

int syncFile(int fd)
{
#ifdef Q_OS_WIN
    return ::_commit(fd);
#else
    return ::fsync(fd);
#endif
}

// A temporary file of a writer that is gone: on Windows an open file cannot be removed, so the
// removal itself tells; elsewhere the writer's lock does.
bool removeUnlessWritten(const QString &path)
{
#ifdef Q_OS_WIN
    return QFile::remove(path);
#else
    // A file that cannot be opened is left in place and not reported.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    // The lock is refused while a live writer holds its own, so only unlocked files are removed.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = QFile::remove(path);
    ::close(fd);
    return removed;
#endif
}

int closeFd(int fd)
{
#ifdef Q_OS_WIN
    return ::_close(fd);
#else
    return ::close(fd);
#endif
}

// Gives Portuguese reasons for common errno values; any other value gives its number and the
// system's text.
QString reason(int systemError)
{
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("disco cheio");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de gravação");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case EFBIG:
        return QStringLiteral("o arquivo ultrapassou o tamanho permitido");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe");
    case EISDIR:
        return QStringLiteral("já existe uma pasta com esse nome");
    default:
        break;
    }
    return QStringLiteral("erro do sistema %1 (%2)")
        .arg(systemError)
        .arg(QString::fromLocal8Bit(std::strerror(systemError)));
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &filePath) : m_path(filePath) {}

AtomicFileWriter::~AtomicFileWriter()
{
    // Removes the temporary of a writer destroyed without commit(); after a successful commit()
    // there is nothing left to remove.
    discard();
}

QString AtomicFileWriter::failureText(const QString &filePath, int systemError)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
        .arg(QDir::toNativeSeparators(filePath), reason(systemError));
}

void AtomicFileWriter::setFaultForTesting(std::optional<Fault> fault)
{
    injectedFault = fault;
    injectedFaultMatches = 0;
}

bool AtomicFileWriter::faultApplies(FaultStage stage) const
{
    return m_faulty && injectedFault && injectedFault->stage == stage;
}

void AtomicFileWriter::begin()
{
    if (!open(QIODevice::WriteOnly))
        throw FileWriteError(failureMessage());
}

bool AtomicFileWriter::open(OpenMode mode)
{
    // A writer opens only once: a second open, an open after commit() and any read mode are all
    // refused.
    if (isOpen() || m_committed || (mode & QIODevice::ReadOnly)) {
        setErrorString(QStringLiteral("modo de abertura inválido"));
        return false;
    }
    const QFileInfo target(m_path);
    const QString folder = target.absolutePath();
    // A hidden name in the same folder, so the rename never crosses file systems.
    for (int attempt = 0; attempt < 20 && m_fd < 0; ++attempt) {
        m_tempPath = QDir(folder).filePath(
            QStringLiteral(".%1.%2.tmp")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        m_fd = openExclusive(m_tempPath);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        // errno is saved before any other call can change it.
        const int error = errno;
        m_tempPath.clear();
        fail(error);
        return false;
    }
    m_written = 0;
    m_buffer.clear();
    if (injectedFault &&
        (injectedFault->fileName.isEmpty() ||
         target.fileName().compare(injectedFault->fileName, Qt::CaseInsensitive) == 0)) {
        // The first sparedFiles matching files stay sound: with sparedFiles 2, counter values 0
        // and 1 pass and the third matching file becomes faulty. An empty fileName matches every
        // file, and names are compared without case.
        m_faulty = injectedFaultMatches++ >= injectedFault->sparedFiles;
    }
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

qint64 AtomicFileWriter::writeData(const char *data, qint64 size)
{
    // Once a failure is recorded, every later write fails.
    if (m_failure || m_fd < 0)
        return -1;
    m_buffer.append(data, size);
    if (m_buffer.size() >= kBlock && !flushBuffer())
        return -1;
    return size;
}

void AtomicFileWriter::writeAll(const QByteArray &bytes)
{
    if (!isOpen())
        begin();
    // A failure recorded by an earlier flush also ends here, keeping the first message.
    if (write(bytes) != bytes.size() || m_failure)
        throw FileWriteError(failureMessage());
}

bool AtomicFileWriter::flushBuffer()
{
    if (m_buffer.isEmpty())
        return true;
    const bool ok = rawWrite(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool AtomicFileWriter::rawWrite(const char *data, qint64 size)
{
    // With an injected write fault, the bytes up to afterBytes are written and then the fault is
    // raised: with afterBytes 100 and 60 already written, a 256 KiB block writes 40 more bytes and
    // fails.
    if (faultApplies(FaultStage::Write) && m_written + size > injectedFault->afterBytes) {
        const qint64 fits = std::max<qint64>(0, injectedFault->afterBytes - m_written);
        if (fits > 0 && writeSome(m_fd, data, fits) == fits)
            m_written += fits;
        fail(injectedFault->systemError);
        return false;
    }
    while (size > 0) {
        const long long n = writeSome(m_fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing is a full disk on every system we know.
            fail(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        size -= n;
        m_written += n;
    }
    return true;
}

void AtomicFileWriter::commit()
{

    if (m_committed)
        throw FileWriteError(QStringLiteral("O arquivo \"%1\" já foi gravado.")
                                 .arg(QDir::toNativeSeparators(m_path)));
    // If the writer was never opened and nothing failed, the temporary is created now, so
    // committing without any write yields an empty target file.
    if (m_fd < 0 && m_tempPath.isEmpty() && !m_failure)
        begin();
    // Sync and close run only when nothing has failed and the last partial block was written.
    if (!m_failure && flushBuffer()) {
        int error = 0;
        if (faultApplies(FaultStage::Sync))
            error = injectedFault->systemError;
        else if (syncFile(m_fd) != 0)
            error = errno;
        const int fd = m_fd;
        // Cleared before closing, so discard() never closes the descriptor a second time.
        m_fd = -1;
        // A close error is kept only when the sync succeeded, so the first error wins.
        if (closeFd(fd) != 0 && error == 0)
            error = errno;
        if (error != 0)
            fail(error);
    }
    // The rename comes only after sync and close succeeded, so the target name is never given a
    // partly written file.
    if (!m_failure) {
        // rename() replaces a symbolic link itself, never the file it points to.
        std::error_code ec;
        if (faultApplies(FaultStage::Rename))
            ec = std::error_code(injectedFault->systemError, std::generic_category());
        else
            std::filesystem::rename(std::filesystem::path(m_tempPath.toStdU16String()),
                                    std::filesystem::path(m_path.toStdU16String()), ec);
        if (ec)
            fail(ec.value());
    }
    if (m_failure) {
        const QString message = *m_failure;
        // The temporary is removed before the error is thrown, so a failed commit leaves the
        // target as it was.
        discard();
        throw FileWriteError(message);
    }
    // The temporary now carries the target's name, so it is forgotten here and the destructor's
    // discard() has nothing to remove.
    m_tempPath.clear();
    m_committed = true;
    QIODevice::close();
}

void AtomicFileWriter::discard() noexcept
{
    closeFile();
    if (!m_tempPath.isEmpty()) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(m_tempPath.toStdU16String()), ec);
        m_tempPath.clear();
    }
    m_buffer.clear();
    if (isOpen())
        QIODevice::close();
}

void AtomicFileWriter::closeFile() noexcept
{
    if (m_fd >= 0) {
        closeFd(m_fd);
        m_fd = -1;
    }
}

QString AtomicFileWriter::reasonText(int systemError)
{
    return reason(systemError);
}

void AtomicFileWriter::fail(int systemError)
{
    // Only the first failure sets m_systemError and the stored message; later failures only update
    // errorString().
    if (!m_failure)
        m_systemError = systemError;
    failWith(failureText(m_path, systemError));
}

void AtomicFileWriter::failWith(const QString &message)
{
    if (!m_failure)
        m_failure = message;
    setErrorString(message);
}

void AtomicFileWriter::writeFile(const QString &filePath, const QByteArray &bytes)
{
    // On failure FileWriteError is thrown, and discard() runs, in commit() or in the destructor,
    // to remove the temporary.
    AtomicFileWriter writer(filePath);
    writer.writeAll(bytes);
    writer.commit();
}

QStringList AtomicFileWriter::removeLeftovers(const QString &folder)
{
    // Matches the names open() creates: a dot, the target name, eight lowercase hexadecimal digits
    // and ".tmp".
    static const QRegularExpression temporary(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.tmp$"));
    QStringList removed;
    // Only this folder is scanned, not its subfolders, and symbolic links are skipped.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (files.hasNext()) {
        const QString path = files.next();
        if (temporary.match(files.fileName()).hasMatch() && removeUnlessWritten(path))
            removed << files.fileName();
    }
    return removed;
}

} // namespace zolt::util
