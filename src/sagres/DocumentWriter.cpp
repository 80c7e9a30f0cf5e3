#include "sagres/DocumentWriter.h"

#include "sagres/DocumentContentError.h"
#include "sagres/GenerationError.h"
#include "util/AtomicFileWriter.h"

#include <QDir>

namespace zolt::sagres {

namespace {

QString prefixOf(const QString &name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon);
}

// Position of the first character that XML 1.0 does not allow in text (control characters
// other than tab and line breaks, U+FFFE, U+FFFF, unpaired surrogates), or -1.
qsizetype firstInvalidXmlChar(const QString &text, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return i;
        if (c == 0xFFFE || c == 0xFFFF)
            return i;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c))
            return i;
    }
    return -1;
}

// A character XML refuses, named by its code. The suite's database keeps its texts in WIN1252
// and the connection reads them as UTF-8: the engine turns the five bytes WIN1252 leaves
// undefined into the null character, so a null is most likely one of them.
QString refusedCharacter(char16_t code)
{
    const QString hex =
        QString::number(code, 16).toUpper().rightJustified(code > 0xFF ? 4 : 2, QLatin1Char('0'));
    QString name = QStringLiteral("código %1, hexadecimal %2").arg(code).arg(hex);
    if (code == 0) {
        name += QStringLiteral(": um byte que o WIN1252 não define (81, 8D, 8F, 90 ou 9D "
                               "hexadecimal) ou um caractere nulo");
    }
    return name;
}

// The text as a message can show it: each refused character as its code in brackets, so that
// no control character (a null above all) reaches a terminal or a window.
QString visibleText(const QString &text)
{
    QString shown;
    qsizetype from = 0;
    for (qsizetype at = firstInvalidXmlChar(text); at >= 0; at = firstInvalidXmlChar(text, from)) {
        shown += QStringView(text).mid(from, at - from);
        shown += QStringLiteral("[#%1]").arg(text.at(at).unicode());
        from = at + 1;
    }
    shown += QStringView(text).mid(from);
    return shown;
}

} // namespace

// The documents' XML text, gathered and handed to the file in large pieces: indented by two
// blanks per level, an element without content closed as <a/>, text and attribute values
// escaped, byte for byte as the standard stream writer with automatic formatting writes them,
// at a fraction of its cost per element.
class DocumentWriter::Emitter
{
public:
    // Hands the text written so far to file as UTF-8; false when the file refuses it.
    bool flush(QIODevice &file)
    {
        if (m_out.isEmpty())
            return true;
        const QByteArray bytes = m_out.toUtf8();
        if (file.write(bytes) != bytes.size())
            return false;
        m_out.resize(0); // keeps its capacity for the next piece
        return true;
    }
    qsizetype pending() const { return m_out.size(); }

    void startElement(const QString &name)
    {
        if (!finishStart(false))
            indent(m_tags.size());
        m_out += u'<';
        m_out += name;
        m_tags.append(name);
        m_inStart = m_lastWasStart = true;
    }
    void attribute(const QString &name, const QString &value)
    {
        m_out += u' ';
        m_out += name;
        m_out += QLatin1String("=\"");
        escape(value, true);
        m_out += u'"';
    }
    void characters(const QString &text)
    {
        finishStart(true);
        escape(text, false);
    }
    void endElement()
    {
        if (m_tags.isEmpty())
            return;
        if (m_inStart) {
            m_out += QLatin1String("/>");
            m_lastWasStart = m_inStart = false;
            m_tags.removeLast();
            return;
        }
        if (!finishStart(false) && !m_lastWasStart)
            indent(m_tags.size() - 1);
        m_lastWasStart = false;
        m_out += QLatin1String("</");
        m_out += m_tags.last();
        m_out += u'>';
        m_tags.removeLast();
    }
    void endDocument()
    {
        while (!m_tags.isEmpty())
            endElement();
        m_out += u'\n';
    }

private:
    bool finishStart(bool contents)
    {
        const bool had = m_wrote;
        m_wrote = contents;
        if (m_inStart) {
            m_out += u'>';
            m_inStart = false;
        }
        return had;
    }
    void indent(qsizetype level)
    {
        m_out += u'\n';
        m_out.append(QString(level * 2, u' '));
    }
    void escape(const QString &text, bool whitespace)
    {
        for (const QChar c : text) {
            switch (c.unicode()) {
            case u'<':
                m_out += QLatin1String("&lt;");
                break;
            case u'>':
                m_out += QLatin1String("&gt;");
                break;
            case u'&':
                m_out += QLatin1String("&amp;");
                break;
            case u'"':
                m_out += QLatin1String("&quot;");
                break;
            case u'\t':
                if (whitespace)
                    m_out += QLatin1String("&#9;");
                else
                    m_out += c;
                break;
            case u'\n':
                if (whitespace)
                    m_out += QLatin1String("&#10;");
                else
                    m_out += c;
                break;
            case u'\r':
                if (whitespace)
                    m_out += QLatin1String("&#13;");
                else
                    m_out += c;
                break;
            default:
                m_out += c;
            }
        }
    }
    QString m_out;
    QList<QString> m_tags;
    bool m_inStart = false;
    bool m_lastWasStart = false;
    bool m_wrote = false;
};

DocumentWriter::DocumentWriter(const QString &filePath, const QString &namespaceBase)
    : m_filePath(filePath), m_base(namespaceBase),
      m_file(std::make_unique<util::AtomicFileWriter>(filePath))
{
    if (!m_file->open(QIODevice::WriteOnly)) {
        throw GenerationError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.")
                                  .arg(QDir::toNativeSeparators(filePath),
                                       util::AtomicFileWriter::reasonText(m_file->systemError())));
    }
    m_xml = std::make_unique<Emitter>();
}

// Without commit() the writer removes its temporary file: no partial document survives.
DocumentWriter::~DocumentWriter()
{
    if (m_file && !m_committed)
        m_file->discard();
}

QString DocumentWriter::namespaceUri(const QString &base, const QString &name)
{
    return base + QStringLiteral("/sagres2014/xml/") + name;
}

void DocumentWriter::beginRoot(const QString &qualifiedName, const QString &namespaceName,
                               const QList<Namespace> &extra)
{
    ensureWritable("beginRoot");
    if (m_rootDone || !m_open.isEmpty())
        fail(
            QStringLiteral("o elemento raiz \"%1\" só pode ser aberto uma vez").arg(qualifiedName));
    const QString prefix = prefixOf(qualifiedName);
    if (prefix.isEmpty())
        fail(QStringLiteral("o elemento raiz \"%1\" precisa de prefixo").arg(qualifiedName));

    // The declaration is written by hand: the court's files carry the encoding in lower case.
    m_file->write("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    m_xml->startElement(qualifiedName);
    m_scope.insert(prefix, namespaceUri(namespaceName));
    m_xml->attribute(QStringLiteral("xmlns:") + prefix, namespaceUri(namespaceName));
    for (const Namespace &ns : extra) {
        if (m_scope.contains(ns.prefix))
            fail(QStringLiteral("o prefixo \"%1\" foi declarado duas vezes").arg(ns.prefix));
        m_scope.insert(ns.prefix, namespaceUri(ns.name));
        m_xml->attribute(QStringLiteral("xmlns:") + ns.prefix, namespaceUri(ns.name));
    }
    m_open.append(Open{prefix, qualifiedName});
    m_rootDone = true;
    checkStream();
}

void DocumentWriter::beginElement(const QString &name)
{
    ensureWritable("beginElement");
    if (m_open.isEmpty())
        fail(QStringLiteral("o elemento \"%1\" não tem elemento pai").arg(name));
    // The court's documents never mix text and elements; a mix means a layout lost its place.
    if (m_open.last().hasText)
        fail(QStringLiteral("o elemento \"%1\" foi aberto dentro de um texto").arg(name));
    const QString qualified = qualify(name);
    m_open.last().hasChildren = true;
    m_xml->startElement(qualified);
    ++m_elements;
    // An element named without a prefix keeps its parent's, which need not be cut out again.
    m_open.append(Open{name.contains(QLatin1Char(':')) ? prefixOf(qualified) : m_open.last().prefix,
                       qualified});
    checkStream();
}

void DocumentWriter::text(const QString &value)
{
    ensureWritable("text");
    if (m_open.isEmpty())
        fail(QStringLiteral("texto fora de um elemento"));
    if (m_open.last().hasText || m_open.last().hasChildren)
        fail(QStringLiteral("texto depois do conteúdo de um elemento"));
    // The stream would drop such a character and report only an unexplained write failure;
    // a register with a stray control character must be found and corrected by the user.
    if (const qsizetype at = firstInvalidXmlChar(value); at >= 0) {
        fail(QStringLiteral("o texto de \"%1\" tem um caractere que o XML não aceita (%2): "
                            "\"%3\"")
                 .arg(m_open.last().name, refusedCharacter(value.at(at).unicode()),
                      visibleText(value)));
    }
    m_open.last().hasText = true;
    // An empty text writes nothing, so the element stays empty (<a/>).
    if (!value.isEmpty())
        m_xml->characters(value);
    checkStream();
}

void DocumentWriter::endElement()
{
    ensureWritable("endElement");
    if (m_open.size() <= 1)
        fail(m_open.isEmpty() ? QStringLiteral("fechamento sem elemento aberto")
                              : QStringLiteral("o elemento raiz só é fechado ao concluir"));
    m_xml->endElement();
    m_open.removeLast();
    checkStream();
}

void DocumentWriter::textElement(const QString &name, const QString &value)
{
    beginElement(name);
    text(value);
    endElement();
}

void DocumentWriter::commit()
{
    ensureWritable("commit");
    if (!m_rootDone)
        fail(QStringLiteral("documento sem elemento raiz"));
    if (m_open.size() != 1)
        fail(QStringLiteral("%1 elemento(s) ainda aberto(s) ao concluir").arg(m_open.size() - 1));
    m_xml->endDocument();
    m_open.clear();
    checkStream();
    if (!m_xml->flush(*m_file) || m_file->hasFailed())
        failWrite();
    try {
        m_file->commit();
    } catch (const util::FileWriteError &e) {
        m_failed = true;
        throw GenerationError(e.message());
    }
    m_committed = true;
}

void DocumentWriter::fail(const QString &message)
{
    m_failed = true;
    throw DocumentContentError(QStringLiteral("Erro na montagem do arquivo \"%1\": %2")
                                   .arg(QDir::toNativeSeparators(m_filePath), message));
}

void DocumentWriter::ensureWritable(const char *operation)
{
    if (m_committed)
        fail(QStringLiteral("%1 depois de concluído").arg(QLatin1String(operation)));
    if (m_failed)
        fail(QStringLiteral("%1 depois de uma falha").arg(QLatin1String(operation)));
}

QString DocumentWriter::qualify(const QString &name)
{
    const QString prefix = prefixOf(name);
    if (prefix.isEmpty())
        return m_open.last().prefix + QLatin1Char(':') + name;
    if (!m_scope.contains(prefix)) {
        fail(QStringLiteral("o prefixo \"%1\" de \"%2\" não foi declarado").arg(prefix, name));
    }
    return name;
}

void DocumentWriter::checkStream()
{
    if (m_xml->pending() >= kChunkChars && !m_xml->flush(*m_file))
        failWrite();
    if (m_file->hasFailed())
        failWrite();
}

void DocumentWriter::failWrite()
{
    m_failed = true;
    const QString reason = m_file->failureMessage();
    throw GenerationError(!reason.isEmpty()
                              ? reason
                              : QStringLiteral("Não foi possível gravar o arquivo \"%1\".")
                                    .arg(QDir::toNativeSeparators(m_filePath)));
}

} // namespace zolt::sagres
