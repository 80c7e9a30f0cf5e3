/*
 * Streams a SAGRES XML document one record at a time with a QXmlStreamReader over a QFile. Each
 * next() call walks to the next child of the root, flattens it through readRecord into "path =
 * text" pairs, and then either merges it into the header (PrestacaoContas) or gives it a key. Keys
 * come from a static table of field paths per layout. keyOf joins the values for comparing
 * records, and describeKey prints them for people. The nesting depth, header and error are kept in
 * the reader across calls, so records come back in document order.
 */
#include "delivery/RecordReader.h"

#include <QFileInfo>
#include <QHash>

#include <vector>

namespace zolt::delivery {

namespace {

// Built once on first use. A layout absent from the table gets an empty list through value(), the
// same as "Orcamento". Paths with "/" match the nested paths readRecord builds, and "a|b" entries
// are resolved by keyValue.
const QHash<QString, QStringList> &keyTable()
{
    static const QHash<QString, QStringList> table = {
        {"Orcamento", {}},
        {"UnidadeOrcamentaria", {"codigoUnidOrcamentaria", "cpfGestor"}},
        {"Programa", {"codigoPrograma"}},
        {"Acao", {"codigoAcao"}},
        {"CadastroContaBancaria", {"codigoBanco", "codigoAgencia", "numeroContBancaria"}},
        {"Decreto", {"numeroDecreto/numero", "numeroDecreto/ano"}},
        // The sequence is numbered anew at every run: the reconciled fact is the key.
        {"ConciliacaoBancaria",
         {"codigoBanco", "codigoAgencia", "numeroContBancaria", "tipoConcBancaria",
          "dataFatoConciliado", "numeroChequedocumento", "numeroDocDebiAutomatico",
          "valorConciliado"}},
        {"Fornecedor", {"cpfCnpjCredor"}},
        {"AgentePolitico", {"cpfAgenPolitico"}},
        {"Ordenador", {"cpfAgenPolitico", "codigoUnidOrcamentaria", "tipoDataVigencia"}},
        {"Gestor", {"cpfGestor", "codigoUnidOrcamentaria", "tipoDataVigencia"}},
        {"LancamentoContabil",
         {"numeroRegiOuLancamento", "tipoLancContabil", "tipoMoviContabil",
          "codigoUnidOrcamentaria"}},
        {"Empenho", {"codigoUnidOrcamentaria", "anoEmisEmpenho", "numeroEmpenho"}},
        {"Retencao",
         {"codigoUnidOrcamentaria", "numeroEmpenho", "numeroDocuLiquidacao|numeroDocuPagamento",
          "tipoRetencao"}},
        {"RestosApagar", {"codigoUnidOrcamentaria", "anoEmisEmpenho", "numeroRp", "tipoRestPagar"}},
        {"RetencaoRP",
         {"codigoUnidOrcamentaria", "anoEmisRp", "numeroRp|numeroEmpenho",
          "numeroDocuLiquidacao|naDocumento", "tipoRetencao"}},
    };
    return table;
}

// The value of a key field in a record; "a|b" takes the first that is present.
std::pair<QString, QString> keyValue(const DocumentRecord &record, const QString &field)
{
    // Alternatives are tried in the order written, so when both are present the first name wins.
    // Within one name, the first matching field in document order wins.
    for (const QString &name : field.split(QLatin1Char('|'))) {
        for (const auto &[path, value] : record.fields) {
            if (path == name)
                return {name, value};
        }
    }
    // With no alternative present, the whole spec and an empty value come back, so the key still
    // has one part per key field.
    return {field, QString()};
}

} // namespace

QStringList RecordReader::keyFields(const QString &layout)
{
    return keyTable().value(layout);
}

bool RecordReader::renumbered(const QString &layout, const QString &path)
{
    return layout == QLatin1String("ConciliacaoBancaria") &&
           path == QLatin1String("numeroSequencial");
}

QString RecordReader::describeKey(const DocumentRecord &record)
{
    QStringList parts;
    // Parts follow the table's order, e.g. "Empenho (codigoUnidOrcamentaria 01, anoEmisEmpenho
    // 2016, numeroEmpenho 0000012)".
    for (const QString &field : keyFields(record.layout)) {
        const auto [name, value] = keyValue(record, field);
        parts << QStringLiteral("%1 %2").arg(name, value);
    }
    // A layout with no key fields, or one unknown to the table, prints as its bare name.
    if (parts.isEmpty())
        return record.layout;
    return QStringLiteral("%1 (%2)").arg(record.layout, parts.join(QStringLiteral(", ")));
}

bool RecordReader::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Não foi possível ler %1: %2").arg(path, m_file.errorString());
        return false;
    }
    m_xml.setDevice(&m_file);
    return true;
}

bool RecordReader::next(DocumentRecord &record)
{
    // The root's start makes the depth 1 and each record's start makes it 2. Deeper elements are
    // consumed inside readRecord, so this loop only meets the root, its children and the root's
    // end.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --m_depth;
        } else if (token == QXmlStreamReader::StartElement && ++m_depth == 2) {
            const bool header = m_xml.name() == QLatin1String("PrestacaoContas");
            readRecord(record);
            // readRecord consumed the record's EndElement, which this loop never sees, so the
            // increment above is balanced here.
            --m_depth; // the record's end was read with it
            // A record cut short by malformed XML is not returned; the loop stops and the error is
            // reported below.
            if (m_xml.hasError())
                break;
            // The header is absorbed into m_header, and reading goes on, so callers never receive
            // PrestacaoContas as a record.
            if (header) {
                takeHeader(record);
                continue;
            }
            record.key = keyOf(record);
            return true;
        }
    }
    // At a normal end m_error is left as it was; only a parse error sets it.
    if (m_xml.hasError())
        m_error = QStringLiteral("%1, linha %2: %3")
                      .arg(QFileInfo(m_file.fileName()).fileName())
                      .arg(m_xml.lineNumber())
                      .arg(m_xml.errorString());
    return false;
}

void RecordReader::readRecord(DocumentRecord &record)
{
    struct Frame
    {
        QString path;
        QHash<QString, int> seen;
        QString text;
        bool parent = false;
    };
    record.layout = m_xml.name().toString();
    record.line = m_xml.lineNumber();
    record.fields.clear();
    // The first frame stands for the record itself with an empty path, so its children get paths
    // without the record's name.
    std::vector<Frame> stack(1);
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            Frame &parent = stack.back();
            // A frame that has children is a container; only leaves become fields, and any text
            // between a container's children is dropped.
            parent.parent = true;
            const QString name = m_xml.name().toString();
            // The count is kept per parent and per name: the first LancamentoContabilItem stays
            // plain, and the second becomes "LancamentoContabilItem[2]".
            const int count = ++parent.seen[name];
            QString step = count > 1 ? QStringLiteral("%1[%2]").arg(name).arg(count) : name;
            Frame frame;
            frame.path = parent.path.isEmpty() ? step : parent.path + QLatin1Char('/') + step;
            stack.push_back(std::move(frame));
        } else if (token == QXmlStreamReader::Characters) {
            // Text can arrive in several pieces, so the pieces are appended.
            stack.back().text += m_xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            Frame frame = std::move(stack.back());
            stack.pop_back();
            // Popping the record's own frame means its end tag was reached. If the input ends or
            // fails first, the fields gathered so far remain.
            if (stack.empty())
                return;
            // An empty leaf still yields a field, with empty text.
            if (!frame.parent)
                record.fields.append({frame.path, frame.text});
        }
    }
}

void RecordReader::takeHeader(const DocumentRecord &record)
{
    const std::pair<const char *, QString *> fields[] = {
        {"codigoUnidGestora", &m_header.unitCode}, {"nomeUnidGestora", &m_header.unitName},
        {"cpfContador", &m_header.accountantCpf},  {"cpfGestor", &m_header.managerCpf},
        {"anoReferencia", &m_header.year},         {"mesReferencia", &m_header.month},
    };
    for (const auto &[path, value] : record.fields) {
        for (const auto &[name, field] : fields) {
            // A field is only set while still empty, so the first value seen wins.
            if (path == QLatin1String(name) && field->isEmpty())
                *field = value;
        }
    }
}

QString RecordReader::keyOf(const DocumentRecord &record) const
{
    QStringList parts = {record.layout};
    for (const QString &field : keyFields(record.layout))
        parts << keyValue(record, field).second;
    // The separator is a control character, so values holding spaces or commas cannot run together
    // into another key, e.g. "Empenho␟01␟2016␟0000012".
    return parts.join(QChar(0x1f));
}

} // namespace zolt::delivery
