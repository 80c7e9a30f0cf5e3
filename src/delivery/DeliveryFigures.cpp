/*
 * Gathers the figures of a delivery's documents in one streaming read of each: the file's SHA-256
 * and size, a record count per element name, sums of the totalled amounts, journal debit and
 * credit per detail kind, and the header fields. Tally receives the reader's bytes and element
 * events, either from the schema validator during validation or from a plain read, so the figures
 * and the validation share one pass. read walks the delivery's document list and fills a single
 * header across all of them.
 */
#include "delivery/DeliveryFigures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zolt::delivery {

namespace {

// Walks one document's elements as they stream in. Depth 1 is the root, 2 a record (or the
// header), 3 a record's field; in the journal an item is at 3, its fields at 4 and its account
// detail at 5. Text is gathered from its pieces, as an element may straddle two reads. The file's
// bytes pass through the hash on the way.
class Tally : public validation::DocumentObserver
{
public:
    Tally(DocumentFigures &figures, DeliveryHeader *header) : m_figures(figures), m_header(header)
    {
    }

    QByteArray sha256() const { return m_hash.result().toHex(); }

    void bytes(QByteArrayView chunk) override
    {
        m_hash.addData(chunk);
        m_figures.bytes += chunk.size();
    }

    void startElement(QByteArrayView name) override
    {
        ++m_depth;
        // Each new element drops the field being collected, so text is kept only between the start
        // and end of the element that chose it.
        m_field = None;
        if (m_depth == 2) {
            m_record = QString::fromUtf8(name);
            // Records are counted by element name; the header element is not counted as a record.
            if (name != "PrestacaoContas")
                ++m_figures.records[m_record];
        } else if (m_depth == 3 && m_record == QLatin1String("PrestacaoContas")) {
            m_headerField = headerField(name);
            m_field = m_headerField ? Header : None;
        } else if (m_depth == 3 && name == "LancamentoContabilItem") {
            m_nature.clear();
            m_amount = 0;
            m_kind.clear();
        } else if (m_depth == 3 && (name == "valorEmpenho" || name == "valorRetencao")) {
            m_amountKey = m_record + QLatin1Char('/') + QString::fromUtf8(name);
            // Only pairs listed in totalledAmounts are summed, such as Empenho/valorEmpenho; a
            // valorEmpenho in any other record is ignored.
            if (DeliveryFigures::totalledAmounts().contains(m_amountKey))
                m_field = Amount;
        } else if (m_depth == 4 && name == "tipoNatuLancamento") {
            m_field = Nature;
        } else if (m_depth == 4 && name == "valorLancado") {
            m_field = ItemValue;
        } else if (m_depth == 5) {
            // The element name at depth 5 is the item's detail kind; if several appear, the last
            // one counts.
            m_kind = QString::fromUtf8(name);
        }
        m_text.clear();
    }

    void characters(QByteArrayView text) override
    {
        if (m_field != None)
            m_text += text;
    }

    void endElement(QByteArrayView name) override
    {
        switch (m_field) {
        case Header:
            // Only the first non-empty value is kept, so the shared header takes each field from
            // the first document that has it.
            if (m_headerField->isEmpty())
                *m_headerField = QString::fromUtf8(m_text).trimmed();
            break;
        case Amount: {
            DocumentFigures::Money &money = m_figures.amounts[m_amountKey];
            ++money.records;
            money.total += DeliveryFigures::hundredths(QString::fromLatin1(m_text));
            break;
        }
        case Nature:
            m_nature = m_text.trimmed();
            break;
        case ItemValue:
            m_amount = DeliveryFigures::hundredths(QString::fromLatin1(m_text));
            break;
        case None:
            break;
        }
        m_field = None;
        // An item counts only when it had a detail element. Nature 1 adds its value to debit; any
        // other nature adds it to credit.
        if (m_depth == 3 && name == "LancamentoContabilItem" && !m_kind.isEmpty()) {
            DocumentFigures::DetailKind &kind = m_figures.details[m_kind];
            ++kind.items;
            (m_nature == "1" ? kind.debit : kind.credit) += m_amount;
        }
        --m_depth;
    }

private:
    enum Field { None, Header, Amount, Nature, ItemValue };

    QString *headerField(QByteArrayView name)
    {
        if (!m_header)
            return nullptr;
        if (name == "codigoUnidGestora")
            return &m_header->unitCode;
        if (name == "nomeUnidGestora")
            return &m_header->unitName;
        if (name == "cpfContador")
            return &m_header->accountantCpf;
        if (name == "cpfGestor")
            return &m_header->managerCpf;
        if (name == "anoReferencia")
            return &m_header->year;
        if (name == "mesReferencia")
            return &m_header->month;
        return nullptr;
    }

    DocumentFigures &m_figures;
    DeliveryHeader *m_header;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    int m_depth = 0;
    Field m_field = None;
    QByteArray m_text;
    QString m_record;
    QString m_amountKey;
    QString *m_headerField = nullptr;
    QByteArray m_nature;
    qint64 m_amount = 0;
    QString m_kind;
};

} // namespace

const QStringList &DeliveryFigures::totalledAmounts()
{
    static const QStringList amounts = {
        QStringLiteral("Empenho/valorEmpenho"), QStringLiteral("Retencao/valorRetencao"),
        QStringLiteral("RestosApagar/valorEmpenho"), QStringLiteral("RetencaoRP/valorRetencao")};
    return amounts;
}

// Accepts digits with at most one dot and two decimals, and no sign. Example: 12.5 reads as 125
// with one decimal and is scaled once to 1250; 7 becomes 700. A sign, a second dot, any other
// character or a third decimal makes the result 0.
qint64 DeliveryFigures::hundredths(QStringView text)
{
    qint64 value = 0;
    int decimals = -1;
    for (const QChar c : text.trimmed()) {
        if (c == QLatin1Char('.') && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!c.isDigit() || decimals >= 2)
            return 0;
        value = value * 10 + c.digitValue();
        if (decimals >= 0)
            ++decimals;
    }
    for (int i = decimals < 0 ? 0 : decimals; i < 2; ++i)
        value *= 10;
    return value;
}

DocumentFigures DeliveryFigures::readDocument(const QString &path, DeliveryHeader *header,
                                              const validation::SchemaValidator *validator,
                                              validation::DocumentResult *result)
{
    DocumentFigures figures;
    figures.file = QFileInfo(path).fileName();
    // A missing file gives figures with present false. When a result is asked for, its fatal
    // message is the validator's missing-document text.
    if (!QFileInfo(path).isFile()) {
        if (result) {
            result->document = figures.file;
            result->fatal = validation::SchemaValidator::missingDocument();
        }
        return figures;
    }
    figures.present = true;
    Tally tally(figures, header);
    // With a validator, the tally rides on validation; otherwise a plain read feeds it. Only
    // outcomes starting with the malformed-XML or could-not-read messages become readError; schema
    // findings stay in the result.
    const validation::DocumentResult outcome = validator
                                                   ? validator->validate(path, &tally)
                                                   : validation::SchemaValidator::read(path, tally);
    // A document that is not XML still has its figures up to the fault.
    if (outcome.fatal.startsWith(QStringLiteral("XML malformado")) ||
        outcome.fatal.startsWith(QStringLiteral("não foi possível")))
        figures.readError = outcome.fatal;
    figures.sha256 = tally.sha256();
    if (result)
        *result = outcome;
    return figures;
}

DeliveryFigures DeliveryFigures::read(const QString &folder,
                                      const validation::SchemaValidator *validator,
                                      QList<validation::DocumentResult> *results)
{
    DeliveryFigures figures;
    const QDir dir(folder);
    for (const QString &file : validation::SchemaValidator::deliveryDocuments()) {
        validation::DocumentResult result;
        figures.documents.append(
            readDocument(dir.filePath(file), &figures.header, validator, &result));
        // Results are collected only when validating, one per document, in the same order as
        // documents.
        if (validator && results)
            results->append(result);
    }
    return figures;
}

const DocumentFigures *DeliveryFigures::document(const QString &file) const
{
    // Linear search by file name; returns null for a name that is not in the delivery's document
    // list.
    for (const DocumentFigures &document : documents) {
        if (document.file == file)
            return &document;
    }
    return nullptr;
}

} // namespace zolt::delivery
