#include "delivery/DeliveryFigures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace zolt::delivery {

namespace {

const QStringList &documentFiles()
{
    static const QStringList files = {QStringLiteral("CadastrosAuxiliares.xml"),
                                      QStringLiteral("LancamentosContabeis.xml"),
                                      QStringLiteral("EmpenhoseRP.xml")};
    return files;
}

// Walks one document's elements as they stream in. Depth 1 is the root, 2 a record (or the
// header), 3 a record's field; in the journal an item is at 3, its fields at 4 and its account
// detail at 5. Text is gathered from its pieces, as an element may straddle two reads.
class Tally
{
public:
    Tally(DocumentFigures &figures, DeliveryHeader *header) : m_figures(figures), m_header(header)
    {
    }

    void start(QStringView name)
    {
        ++m_depth;
        m_field = None;
        if (m_depth == 2) {
            m_record = name.toString();
            if (m_record != QLatin1String("PrestacaoContas"))
                ++m_figures.records[m_record];
        } else if (m_depth == 3 && m_record == QLatin1String("PrestacaoContas")) {
            m_headerField = headerField(name);
            m_field = m_headerField ? Header : None;
        } else if (m_depth == 3 && name == QLatin1String("LancamentoContabilItem")) {
            m_nature.clear();
            m_amount = 0;
            m_kind.clear();
        } else if (m_depth == 3) {
            m_amountKey = m_record + QLatin1Char('/') + name.toString();
            if (DeliveryFigures::totalledAmounts().contains(m_amountKey))
                m_field = Amount;
        } else if (m_depth == 4 && name == QLatin1String("tipoNatuLancamento")) {
            m_field = Nature;
        } else if (m_depth == 4 && name == QLatin1String("valorLancado")) {
            m_field = ItemValue;
        } else if (m_depth == 5) {
            m_kind = name.toString();
        }
        m_text.clear();
    }

    void text(QStringView text)
    {
        if (m_field != None)
            m_text += text;
    }

    void end(QStringView name)
    {
        switch (m_field) {
        case Header:
            if (m_header && m_headerField->isEmpty())
                *m_headerField = m_text.trimmed();
            break;
        case Amount: {
            DocumentFigures::Money &money = m_figures.amounts[m_amountKey];
            ++money.records;
            money.total += DeliveryFigures::hundredths(m_text);
            break;
        }
        case Nature:
            m_nature = m_text.trimmed();
            break;
        case ItemValue:
            m_amount = DeliveryFigures::hundredths(m_text);
            break;
        case None:
            break;
        }
        m_field = None;
        if (m_depth == 3 && name == QLatin1String("LancamentoContabilItem") && !m_kind.isEmpty()) {
            DocumentFigures::DetailKind &kind = m_figures.details[m_kind];
            ++kind.items;
            (m_nature == QLatin1String("1") ? kind.debit : kind.credit) += m_amount;
        }
        --m_depth;
    }

private:
    enum Field { None, Header, Amount, Nature, ItemValue };

    QString *headerField(QStringView name)
    {
        if (!m_header)
            return nullptr;
        if (name == QLatin1String("codigoUnidGestora"))
            return &m_header->unitCode;
        if (name == QLatin1String("nomeUnidGestora"))
            return &m_header->unitName;
        if (name == QLatin1String("cpfContador"))
            return &m_header->accountantCpf;
        if (name == QLatin1String("cpfGestor"))
            return &m_header->managerCpf;
        if (name == QLatin1String("anoReferencia"))
            return &m_header->year;
        if (name == QLatin1String("mesReferencia"))
            return &m_header->month;
        return nullptr;
    }

    DocumentFigures &m_figures;
    DeliveryHeader *m_header;
    int m_depth = 0;
    Field m_field = None;
    QString m_text;
    QString m_record;
    QString m_amountKey;
    QString *m_headerField = nullptr;
    QString m_nature;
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
                                              qint64 chunk)
{
    DocumentFigures figures;
    figures.file = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return figures;
    figures.present = true;
    figures.bytes = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QXmlStreamReader xml;
    Tally tally(figures, header);
    // One pass over the bytes feeds both the hash and the reader.
    while (!file.atEnd() || !xml.atEnd()) {
        if (!file.atEnd()) {
            const QByteArray bytes = file.read(chunk);
            hash.addData(bytes);
            xml.addData(bytes);
        }
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                tally.start(xml.name());
            else if (token == QXmlStreamReader::Characters)
                tally.text(xml.text());
            else if (token == QXmlStreamReader::EndElement)
                tally.end(xml.name());
        }
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !file.atEnd())
            continue;
        if (xml.hasError()) {
            figures.readError =
                QStringLiteral("linha %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
            while (!file.atEnd())
                hash.addData(file.read(chunk));
        }
        break;
    }
    figures.sha256 = hash.result().toHex();
    return figures;
}

DeliveryFigures DeliveryFigures::read(const QString &folder)
{
    DeliveryFigures figures;
    const QDir dir(folder);
    for (const QString &file : documentFiles())
        figures.documents.append(readDocument(dir.filePath(file), &figures.header));
    return figures;
}

const DocumentFigures *DeliveryFigures::document(const QString &file) const
{
    for (const DocumentFigures &document : documents) {
        if (document.file == file)
            return &document;
    }
    return nullptr;
}

} // namespace zolt::delivery
