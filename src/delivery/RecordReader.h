#pragma once

#include "delivery/DeliveryFigures.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <utility>

namespace zolt::delivery {

// One record of a SAGRES document (a child of the root other than the header): its layout, its
// key by the layout's rule, and its values as "path = text" in document order. Paths are local
// names from the record down ("ContaCorrente/DotacaoOrcamentaria/codigoFuncao"); a repeated
// element is numbered from its second occurrence ("LancamentoContabilItem[2]/valorLancado").
struct DocumentRecord
{
    QString layout;
    QString key;
    QList<std::pair<QString, QString>> fields;
    qint64 line = 0;
};

// Streams the records of one document, one at a time: memory holds one record, whatever the
// document's size.
class RecordReader
{
public:
    // False with a Portuguese message when the file cannot be opened.
    bool open(const QString &path, QString *error);
    // The next record; false at the end or on malformed XML (then error() says where).
    bool next(DocumentRecord &record);
    QString error() const { return m_error; }
    const DeliveryHeader &header() const { return m_header; }

    // The fields that identify a record of each layout (the court's key of the record); a
    // layout without one (the budget, sent once) has an empty list. "a|b": whichever is present.
    static QStringList keyFields(const QString &layout);
    // A field the program numbers anew at every run, left out when two deliveries are compared.
    static bool renumbered(const QString &layout, const QString &path);
    // The key as printed: "numeroEmpenho 0000012, anoEmisEmpenho 2016".
    static QString describeKey(const DocumentRecord &record);

private:
    void readRecord(DocumentRecord &record);
    void takeHeader(const DocumentRecord &record);
    QString keyOf(const DocumentRecord &record) const;

    QFile m_file;
    QXmlStreamReader m_xml;
    DeliveryHeader m_header;
    QString m_error;
    int m_depth = 0;
};

} // namespace zolt::delivery
