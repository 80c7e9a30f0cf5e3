#pragma once

#include "util/Error.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace zolt::util {

// A file that could not be written, with a message for the user that names the file and the
// reason ("disco cheio" when the disk is full).
class FileWriteError : public Error
{
public:
    using Error::Error;
};

// The one way this program writes a file: everything goes to a temporary file beside the
// target, every write, the flush to disk and the final rename are checked, and the target is
// replaced only by commit(). A failed, cancelled or interrupted write leaves the old file as it
// was; a writer destroyed without commit() removes its temporary file.
//
// A symbolic link in place of the target is replaced by the new file; the file it points to is
// never written. Documents and logs stay inside the folder they were asked for.
//
// It is a QIODevice so that stream writers (XML, PDF) write straight into it; writes are
// buffered here and reach the disk in large blocks.
class AtomicFileWriter : public QIODevice
{
public:
    explicit AtomicFileWriter(const QString &filePath);
    ~AtomicFileWriter() override;
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temporary file; throws FileWriteError when it cannot.
    void begin();
    // QIODevice's open (write-only); false with errorString() set on failure.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    // Writes all bytes or throws FileWriteError.
    void writeAll(const QByteArray &bytes);
    // Puts the complete file in place of the target; throws FileWriteError and leaves the old
    // file in place when anything fails. A failed write before commit() is reported here too.
    void commit();
    // Drops what was written; the target stays as it was.
    void discard() noexcept;

    QString filePath() const { return m_path; }
    bool hasFailed() const { return m_failure.has_value(); }
    // The message of the first failure, empty when none.
    QString failureMessage() const { return m_failure.value_or(QString()); }

    // Removes from folder the temporary files that writers of a killed or crashed process left
    // (".NAME.xxxxxxxx.tmp"); a file that a live writer still has open stays. Returns the names
    // removed.
    static QStringList removeLeftovers(const QString &folder);

    // Writes a whole file at once (the usual case for small files).
    static void writeFile(const QString &filePath, const QByteArray &bytes);

    // The system error of the first failure (0 when none or not from the system).
    int systemError() const { return m_systemError; }
    // "disco cheio", "sem permissão de gravação" ...: the reason alone.
    static QString reasonText(int systemError);

    // The user's text for a failed write of filePath with the system error code.
    static QString failureText(const QString &filePath, int systemError);

    // Tests make the n-th byte written (or the final sync, or the rename) fail with a system
    // error, as a full disk does, without filling a disk. Applies to every writer until cleared.
    enum class FaultStage { Write, Sync, Rename };
    struct Fault
    {
        FaultStage stage = FaultStage::Write;
        qint64 afterBytes = 0; // for Write: bytes that still reach the file
        int systemError = 0;   // e.g. ENOSPC
        QString fileName = {}; // only files of this name (without case); empty: every file
        int sparedFiles = 0;   // files of that name written normally before the fault applies
    };
    static void setFaultForTesting(std::optional<Fault> fault);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool faultApplies(FaultStage stage) const;
    bool flushBuffer();
    bool rawWrite(const char *data, qint64 size);
    void fail(int systemError);
    void failWith(const QString &message);
    void closeFile() noexcept;

    QString m_path;
    QString m_tempPath;
    int m_fd = -1;
    QByteArray m_buffer;
    qint64 m_written = 0;
    std::optional<QString> m_failure;
    int m_systemError = 0;
    bool m_committed = false;
    bool m_faulty = false; // the injected fault applies to this file
};

} // namespace zolt::util
