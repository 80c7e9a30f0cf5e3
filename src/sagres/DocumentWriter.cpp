#include "sagres/DocumentWriter.h"

#include "sagres/GenerationError.h"

#include <QDir>

#include <cstring>
#include <vector>

namespace zolt::sagres {

namespace {

QString prefixOf(const QString &name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon);
}

// Position of the first character that XML 1.0 does not allow in text (control characters
// other than tab and line breaks, U+FFFE, U+FFFF, unpaired surrogates), or -1.
qsizetype firstInvalidXmlChar(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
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

} // namespace

// Gathers the stream's many small writes and hands them to the file in large pieces: written
// straight to the file, every tag and text pays for a pass through the file's own buffering.
class DocumentWriter::ChunkDevice : public QIODevice
{
public:
    explicit ChunkDevice(QIODevice &target) : m_target(target)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Hands what is gathered to the file; false when the file refuses it.
    bool drain()
    {
        if (m_used == 0)
            return true;
        if (m_target.write(m_pending.data(), m_used) != m_used)
            return false;
        m_used = 0;
        return true;
    }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_used + size > kChunk) {
            if (!drain())
                return -1;
            if (size > kChunk)
                return m_target.write(data, size) == size ? size : -1;
        }
        std::memcpy(m_pending.data() + m_used, data, size_t(size));
        m_used += size;
        return size;
    }
    qint64 readData(char *, qint64) override { return -1; }

private:
    static constexpr qint64 kChunk = 1 << 16;
    QIODevice &m_target;
    std::vector<char> m_pending = std::vector<char>(kChunk);
    qint64 m_used = 0;
};

DocumentWriter::DocumentWriter(const QString &filePath, const QString &namespaceBase)
    : m_filePath(filePath), m_base(namespaceBase), m_file(std::make_unique<QSaveFile>(filePath))
{
    if (!m_file->open(QIODevice::WriteOnly)) {
        throw GenerationError(QStringLiteral("Não foi possível criar o arquivo \"%1\":\n%2")
                                  .arg(QDir::toNativeSeparators(filePath), m_file->errorString()));
    }
    m_device = std::make_unique<ChunkDevice>(*m_file);
    m_xml.setDevice(m_device.get());
    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(2);
}

// Without commit() the QSaveFile removes its temporary file: no partial document survives.
DocumentWriter::~DocumentWriter()
{
    if (m_file && !m_committed)
        m_file->cancelWriting();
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
    m_xml.writeStartElement(qualifiedName);
    m_scope.insert(prefix, namespaceUri(namespaceName));
    m_xml.writeAttribute(QStringLiteral("xmlns:") + prefix, namespaceUri(namespaceName));
    for (const Namespace &ns : extra) {
        if (m_scope.contains(ns.prefix))
            fail(QStringLiteral("o prefixo \"%1\" foi declarado duas vezes").arg(ns.prefix));
        m_scope.insert(ns.prefix, namespaceUri(ns.name));
        m_xml.writeAttribute(QStringLiteral("xmlns:") + ns.prefix, namespaceUri(ns.name));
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
    m_xml.writeStartElement(qualified);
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
        fail(QStringLiteral("o texto de \"%1\" tem um caractere que o XML não aceita (código %2): "
                            "\"%3\"")
                 .arg(m_open.last().name)
                 .arg(value.at(at).unicode())
                 .arg(value));
    }
    m_open.last().hasText = true;
    // An empty text writes nothing, so the element stays empty (<a/>).
    if (!value.isEmpty())
        m_xml.writeCharacters(value);
    checkStream();
}

void DocumentWriter::endElement()
{
    ensureWritable("endElement");
    if (m_open.size() <= 1)
        fail(m_open.isEmpty() ? QStringLiteral("fechamento sem elemento aberto")
                              : QStringLiteral("o elemento raiz só é fechado ao concluir"));
    m_xml.writeEndElement();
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
    m_xml.writeEndDocument();
    m_open.clear();
    checkStream();
    if (!m_device->drain()) {
        m_failed = true;
        throw GenerationError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\":\n%2")
                .arg(QDir::toNativeSeparators(m_filePath), m_file->errorString()));
    }
    if (!m_file->commit()) {
        m_failed = true;
        throw GenerationError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\":\n%2")
                .arg(QDir::toNativeSeparators(m_filePath), m_file->errorString()));
    }
    m_committed = true;
}

void DocumentWriter::fail(const QString &message)
{
    m_failed = true;
    throw GenerationError(QStringLiteral("Erro na montagem do arquivo \"%1\": %2")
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
    if (m_xml.hasError()) {
        m_failed = true;
        throw GenerationError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\":\n%2")
                .arg(QDir::toNativeSeparators(m_filePath), m_file->errorString()));
    }
}

} // namespace zolt::sagres
