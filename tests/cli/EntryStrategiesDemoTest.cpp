/*
 * Runs the generate command on the demo workspace twice for each month, once with each --strategy
 * value, and requires the two deliveries to match. They must agree byte for byte in the entries
 * document, the error log, the captured status output and the exit code. generate drives
 * CliApplication with in-memory streams and then reads both files back. unbalanced parses the
 * entries document and reports every entry whose debit and credit totals differ, so matching
 * outputs must also be correct ones.
 */
#include "../app/DemoWorkspaceSuite.h"
#include "cli/CliApplication.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

// Returns an empty array when the file cannot be opened, so a document that was not written shows
// up as empty content rather than as an error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Delivery
{
    // Starts at -1 and is overwritten with the value run() returns.
    int code = -1;
    QString out;
    QByteArray entries; // LancamentosContabeis.xml
    QByteArray errors;  // LOG_ERROS.XML
};

// The entries whose debit items do not sum to their credit items, by number.
QStringList unbalanced(const QByteArray &xml)
{
    QStringList found;
    QXmlStreamReader reader(xml);
    QString number, nature;
    qint64 debit = 0, credit = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        // The totals restart at each entry's start tag, so every entry is judged on its own items
        // only.
        if (reader.isStartElement() && name == u"LancamentoContabil") {
            debit = credit = 0;
        } else if (reader.isStartElement() && name == u"numeroRegiOuLancamento") {
            number = reader.readElementText();
        } else if (reader.isStartElement() && name == u"tipoNatuLancamento") {
            nature = reader.readElementText();
        } else if (reader.isStartElement() && name == u"valorLancado") {
            // The text is parsed as a double and rounded to whole cents, so "10.50" adds 1050. A
            // nature of "1" adds to the debit total and any other value to the credit total; the
            // nature applied is the one read most recently in the document.
            const qint64 cents = qRound64(reader.readElementText().toDouble() * 100);
            (nature == u"1" ? debit : credit) += cents;
        } else if (reader.isEndElement() && name == u"LancamentoContabil" && debit != credit) {
            found << number;
        }
    }
    // A malformed document fails the test, but the entries found before the parse error are still
    // returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

class EntryStrategiesOnTheDemo : public test::DemoWorkspaceSuite
{
protected:
    Delivery generate(const QString &month, const QString &strategy)
    {
        Delivery d;
        // Each strategy and month gets its own folder, e.g. "set" and "01" give "set01", so the
        // two runs of one month never overwrite each other's files.
        const QString base = filePath(strategy + month);
        QDir().mkpath(base);
        QTextStream out(&d.out);
        QString err;
        QTextStream errStream(&err);
        d.code = cli::CliApplication().run({"generate", "--month", month, "--entity", "1",
                                            "--accountant", "111.444.777-35", "--manager",
                                            "529.982.247-25", "--out", base, "--answers",
                                            "continue", "--strategy", strategy},
                                           out, errStream);
        out.flush();
        // The month folder drops the leading zero: month "05" is read from folder "5".
        d.entries = readAll(QDir(base).filePath(QString::number(month.toInt()) +
                                                QStringLiteral("/LancamentosContabeis.xml")));
        // The error log is read from the workspace root, not from the output folder, so it must be
        // read right after each run before the next one replaces it.
        d.errors = readAll(QDir(workspace()).filePath(QStringLiteral("LOG_ERROS.XML")));
        return d;
    }
};

} // namespace

// The two ways of reading the account details write the same bytes, the same error log and
// the same status lines; the entries balance.
TEST_F(EntryStrategiesOnTheDemo, SetAndPerEntryWriteTheSameDelivery)
{
    for (const char *month : {"01", "05", "12", "13", "14"}) {
        SCOPED_TRACE(month);
        const Delivery set = generate(QString::fromLatin1(month), QStringLiteral("set"));
        const Delivery perEntry = generate(QString::fromLatin1(month), QStringLiteral("per-entry"));
        // An exit code above 1 ends the whole test, since equal outputs of a failed run would
        // prove nothing.
        ASSERT_LE(set.code, 1) << set.out.toStdString();
        ASSERT_FALSE(set.entries.isEmpty());
        // The entries are compared as raw bytes, so any difference in order, spacing or encoding
        // counts.
        EXPECT_TRUE(set.entries == perEntry.entries);
        EXPECT_EQ(set.errors, perEntry.errors);
        EXPECT_EQ(set.out, perEntry.out);
        EXPECT_EQ(set.code, perEntry.code);
        EXPECT_EQ(unbalanced(set.entries), QStringList());
    }
}
