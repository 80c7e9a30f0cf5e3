#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zolt::delivery {

// One record that differs between two deliveries of a month, found by its layout's key.
struct RecordChange
{
    enum class Kind { Added, Removed, Changed };
    struct Field
    {
        QString path;
        QString before; // empty when the field is new
        QString after;  // empty when the field went away
    };

    Kind kind = Kind::Changed;
    QString record;      // "Empenho (codigoUnidOrcamentaria 020600, ...)"
    QList<Field> fields; // Changed only
};

struct DocumentDiff
{
    QString document;
    bool inOld = false;
    bool inNew = false;
    int oldRecords = 0;
    int newRecords = 0;
    QList<RecordChange> changes; // changed and added in the new order, then the removed ones
};

// Compares two deliveries of one month (an earlier folder and a new one) record by record, by
// each layout's key. Two streaming passes per document: the first keeps a digest per key, the
// second the values of the records that differ, so memory follows the number of records, not
// the size of the files.
class DeliveryDiff
{
public:
    // False with a Portuguese message when a folder holds no document, a document cannot be
    // read, or the folders are of different managing units or months.
    static bool compare(const QString &oldFolder, const QString &newFolder,
                        QList<DocumentDiff> *out, QString *error);
    // The differences in Portuguese, one line per record and one per changed field.
    static QStringList describe(const QList<DocumentDiff> &diffs);
    static bool identical(const QList<DocumentDiff> &diffs);
};

} // namespace zolt::delivery
