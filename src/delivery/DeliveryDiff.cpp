/*
 * Compares the SAGRES documents of two delivery folders record by record. For each document
 * present in either folder, scan reads both sides once and keeps a digest per record key. Keys
 * whose digests differ, or that exist on one side only, are then read again by collect.
 * compareDocument turns those keys into added, removed or changed records, with field-level
 * differences. compare checks the folders first and refuses folders whose headers name a different
 * managing unit or month; describe and identical work on its result.
 */
#include "delivery/DeliveryDiff.h"

#include "delivery/RecordReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace zolt::delivery {

namespace {

// The three documents compared, in the order their diffs are reported; each folder must hold at
// least one of them.
const QStringList &documents()
{
    static const QStringList files = {QStringLiteral("CadastrosAuxiliares.xml"),
                                      QStringLiteral("LancamentosContabeis.xml"),
                                      QStringLiteral("EmpenhoseRP.xml")};
    return files;
}

// MD5 over each field path and value in record order. Separator bytes go between path and value
// and between fields, so moving text from a path to its value changes the digest. Fields the
// layout renumbers are left out, so renumbering alone never marks a record changed.
QByteArray digest(const DocumentRecord &record)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const auto &[path, value] : record.fields) {
        if (RecordReader::renumbered(record.layout, path))
            continue;
        hash.addData(path.toUtf8());
        hash.addData(QByteArrayView("\x1f"));
        hash.addData(value.toUtf8());
        hash.addData(QByteArrayView("\x1e"));
    }
    return hash.result();
}

// A key repeated inside one document is told apart by its occurrence.
QString uniqueKey(QHash<QString, int> &seen, const QString &key)
{
    // The first K stays K, the second becomes K#2, the third K#3. scan and collect read the same
    // file in the same order, so both passes give a record the same key.
    const int count = ++seen[key];
    return count == 1 ? key : key + QStringLiteral("#%1").arg(count);
}

struct Side
{
    QString path;
    bool present = false;
    QList<QString> order = {}; // keys in document order
    QHash<QString, QByteArray> digests = {};
    DeliveryHeader header = {};
};

// A side whose file is absent scans as empty, so every record on the other side comes out as added
// or removed.
bool scan(Side &side, QString *error)
{
    if (!side.present)
        return true;
    RecordReader reader;
    if (!reader.open(side.path, error))
        return false;
    QHash<QString, int> seen;
    DocumentRecord record;
    while (reader.next(record)) {
        const QString key = uniqueKey(seen, record.key);
        side.order.append(key);
        side.digests.insert(key, digest(record));
    }
    side.header = reader.header();
    // The header is taken before the error check; a reader error found after the records stops the
    // whole comparison.
    if (!reader.error().isEmpty()) {
        *error = QStringLiteral("Documento malformado: %1").arg(reader.error());
        return false;
    }
    return true;
}

// The records of `wanted` with their values.
bool collect(const Side &side, const QSet<QString> &wanted, QHash<QString, DocumentRecord> *out,
             QString *error)
{
    // The second pass keeps in memory only the records picked from the digests, so a delivery with
    // few differences costs little whatever its size.
    if (!side.present || wanted.isEmpty())
        return true;
    RecordReader reader;
    if (!reader.open(side.path, error))
        return false;
    QHash<QString, int> seen;
    DocumentRecord record;
    while (reader.next(record)) {
        const QString key = uniqueKey(seen, record.key);
        if (wanted.contains(key))
            out->insert(key, record);
    }
    return true;
}

// Each new field is matched by path against the old record's values. A path missing before gives
// an empty before, different values give both, and old paths left unmatched at the end give an
// empty after. Renumbered paths are dropped from both sides. Example: old {a=1, b=2} and new {a=1,
// c=3} give c '' -> 3 and b 2 -> ''.
QList<RecordChange::Field> changedFields(const DocumentRecord &before, const DocumentRecord &after)
{
    QList<RecordChange::Field> fields;
    QHash<QString, QString> old;
    for (const auto &[path, value] : before.fields)
        old.insert(path, value);
    for (const auto &[path, value] : after.fields) {
        if (RecordReader::renumbered(after.layout, path)) {
            old.remove(path);
            continue;
        }
        const auto it = old.constFind(path);
        if (it == old.constEnd())
            fields.append({path, QString(), value});
        else if (it.value() != value)
            fields.append({path, it.value(), value});
        old.remove(path);
    }
    for (const auto &[path, value] : before.fields) {
        if (old.contains(path) && !RecordReader::renumbered(before.layout, path))
            fields.append({path, value, QString()});
    }
    return fields;
}

bool compareDocument(const QString &file, Side &before, Side &after, DocumentDiff *diff,
                     QString *error)
{
    if (!scan(before, error) || !scan(after, error))
        return false;
    diff->document = file;
    diff->inOld = before.present;
    diff->inNew = after.present;
    diff->oldRecords = int(before.order.size());
    diff->newRecords = int(after.order.size());
    QSet<QString> wantedOld, wantedNew;
    // A key only on the new side is wanted from it alone. A key on both sides with different
    // digests is wanted from both, which later makes it Changed rather than Added.
    for (const QString &key : std::as_const(after.order)) {
        const auto it = before.digests.constFind(key);
        if (it == before.digests.constEnd()) {
            wantedNew.insert(key);
        } else if (it.value() != after.digests.value(key)) {
            wantedNew.insert(key);
            wantedOld.insert(key);
        }
    }
    // Keys found only on the old side are the removed records.
    for (const QString &key : std::as_const(before.order)) {
        if (!after.digests.contains(key))
            wantedOld.insert(key);
    }
    QHash<QString, DocumentRecord> oldRecords, newRecords;
    if (!collect(before, wantedOld, &oldRecords, error) ||
        !collect(after, wantedNew, &newRecords, error))
        return false;
    // Walking the new order keeps added and changed records in the new document's sequence.
    for (const QString &key : std::as_const(after.order)) {
        if (!newRecords.contains(key))
            continue;
        const DocumentRecord &record = newRecords[key];
        RecordChange change;
        change.record = RecordReader::describeKey(record);
        if (oldRecords.contains(key)) {
            change.kind = RecordChange::Kind::Changed;
            change.fields = changedFields(oldRecords[key], record);
        } else {
            change.kind = RecordChange::Kind::Added;
        }
        diff->changes.append(change);
    }
    // A key collected from the old side only is Removed; a key collected from both was reported
    // above as Changed.
    for (const QString &key : std::as_const(before.order)) {
        if (oldRecords.contains(key) && !newRecords.contains(key))
            diff->changes.append(
                {RecordChange::Kind::Removed, RecordReader::describeKey(oldRecords[key]), {}});
    }
    return true;
}

QString place(const DeliveryHeader &header)
{
    return QStringLiteral("unidade gestora %1, mês %2/%3")
        .arg(header.unitCode, header.month, header.year);
}

} // namespace

bool DeliveryDiff::compare(const QString &oldFolder, const QString &newFolder,
                           QList<DocumentDiff> *out, QString *error)
{
    out->clear();
    for (const QString &folder : {oldFolder, newFolder}) {
        if (!QDir(folder).exists()) {
            *error = QStringLiteral("Pasta não encontrada: %1").arg(folder);
            return false;
        }
        const bool any = std::any_of(documents().begin(), documents().end(), [&](const QString &f) {
            return QFileInfo(QDir(folder).filePath(f)).isFile();
        });
        if (!any) {
            *error = QStringLiteral("A pasta %1 não contém documentos do SAGRES.").arg(folder);
            return false;
        }
    }
    // Filled from the first document present in both folders; the headers of later documents are
    // not compared.
    std::optional<std::pair<DeliveryHeader, DeliveryHeader>> headers;
    for (const QString &file : documents()) {
        Side before{QDir(oldFolder).filePath(file)}, after{QDir(newFolder).filePath(file)};
        before.present = QFileInfo(before.path).isFile();
        after.present = QFileInfo(after.path).isFile();
        // A document absent from both folders gets no diff at all; a document absent from one
        // folder is compared against an empty side.
        if (!before.present && !after.present)
            continue;
        DocumentDiff diff;
        if (!compareDocument(file, before, after, &diff, error))
            return false;
        if (before.present && after.present && !headers)
            headers = std::make_pair(before.header, after.header);
        out->append(diff);
    }
    if (headers) {
        const auto &[a, b] = *headers;
        if (a.unitCode != b.unitCode || a.year != b.year || a.month != b.month) {
            *error = QStringLiteral("As pastas não são da mesma entidade e mês: %1 é da %2; %3 é "
                                    "da %4.")
                         .arg(oldFolder, place(a), newFolder, place(b));
            // A mismatch discards the diffs gathered so far, so the caller never gets a partial
            // result along with the error.
            out->clear();
            return false;
        }
    }
    return true;
}

bool DeliveryDiff::identical(const QList<DocumentDiff> &diffs)
{
    return std::all_of(diffs.begin(), diffs.end(), [](const DocumentDiff &d) {
        // A document present on only one side counts as a difference even when it holds no
        // records.
        return d.changes.isEmpty() && d.inOld == d.inNew;
    });
}

QStringList DeliveryDiff::describe(const QList<DocumentDiff> &diffs)
{
    QStringList lines;
    for (const DocumentDiff &diff : diffs) {
        int added = 0, removed = 0, changed = 0;
        for (const RecordChange &change : diff.changes) {
            // Each comparison adds 0 or 1, so one pass counts every kind.
            added += change.kind == RecordChange::Kind::Added;
            removed += change.kind == RecordChange::Kind::Removed;
            changed += change.kind == RecordChange::Kind::Changed;
        }
        QString state = QStringLiteral("%1: %2 alterado(s), %3 incluído(s), %4 excluído(s)")
                            .arg(diff.document)
                            .arg(changed)
                            .arg(added)
                            .arg(removed);
        if (!diff.inOld)
            state += QStringLiteral(" (ausente na pasta anterior)");
        if (!diff.inNew)
            state += QStringLiteral(" (ausente na pasta nova)");
        lines << state;
        for (const RecordChange &change : diff.changes) {
            const QString verb = change.kind == RecordChange::Kind::Added     ? "incluído"
                                 : change.kind == RecordChange::Kind::Removed ? "excluído"
                                                                              : "alterado";
            lines << QStringLiteral("  %1 %2").arg(verb, change.record);
            for (const RecordChange::Field &field : change.fields)
                lines << QStringLiteral("    %1: '%2' -> '%3'")
                             .arg(field.path, field.before, field.after);
        }
    }
    return lines;
}

} // namespace zolt::delivery
