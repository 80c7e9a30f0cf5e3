/*
 * Validates one XML file in a single streaming pass against a compiled schema chosen by the root
 * element's namespace. run feeds the file to libxml2 through readFile, which also passes each
 * chunk to the observer. The SAX callbacks send elements and text to the observer, and to the
 * schema validator that is plugged in at the first element after its namespace URIs are rewritten
 * by mapped. Validator errors come back through complaint, which attaches the line and name of the
 * innermost open element and caps the list. A malformed document drops those issues and sets a
 * fatal message instead.
 */
#include "validation/SaxValidation.h"

#include "validation/SchemaMessages.h"

#include <QFile>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlschemas.h>

namespace zolt::validation {

namespace {

const xmlChar *xml(const QByteArray &bytes)
{
    return reinterpret_cast<const xmlChar *>(bytes.constData());
}

QString fromXml(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// libxml2 changed the constness of the structured handler's argument between versions.
template <typename F> struct Handler;
// Matches either error-argument type that xmlStructuredErrorFunc may have; the context is the
// SaxValidation registered in plugValidator.
template <typename E> struct Handler<void (*)(void *, E)>
{
    static void call(void *context, E error)
    {
        if (error)
            static_cast<SaxValidation *>(context)->complaint(
                error->code, fromXml(reinterpret_cast<const xmlChar *>(error->message)).trimmed());
    }
};
constexpr auto structuredHandler = &Handler<xmlStructuredErrorFunc>::call;

// The handler after the validator: the events end there.
xmlSAXHandler &silentHandler()
{
    // Receives the events that leave the validator's plug; with no callbacks set, the events go no
    // further. XML_SAX2_MAGIC marks it as a namespace-aware SAX2 handler.
    static xmlSAXHandler handler = [] {
        xmlSAXHandler h{};
        h.initialized = XML_SAX2_MAGIC;
        return h;
    }();
    return handler;
}

} // namespace

SaxValidation::SaxValidation(const SchemaSet *set, QHash<QString, void *> compiled,
                             DocumentResult &result, DocumentObserver *observer)
    : m_set(set), m_compiled(std::move(compiled)), m_result(result), m_observer(observer)
{
}

SaxValidation::~SaxValidation()
{
    // Unplugs before the validation context that the plug was made from is freed.
    if (m_plug)
        xmlSchemaSAXUnplug(static_cast<xmlSchemaSAXPlugPtr>(m_plug));
    if (m_validator)
        xmlSchemaFreeValidCtxt(static_cast<xmlSchemaValidCtxtPtr>(m_validator));
}

void SaxValidation::complaint(int code, const QString &text)
{
    QList<SchemaIssue> &issues = m_result.issues;
    SchemaIssue issue;
    // Errors raised while no element is open keep no line and no element.
    if (!m_open.empty()) {
        const OpenElement &open = m_open.back();
        issue.line = open.line;
        issue.element = open.prefix
                            ? fromXml(open.prefix) + QLatin1Char(':') + fromXml(open.localname)
                            : fromXml(open.localname);
    }
    // A refused value is told again by its type and, in a key, by the key: keep the first.
    if (!issues.isEmpty() && issues.last().line == issue.line &&
        issues.last().element == issue.element)
        return;
    // The duplicate check runs first, so repeats never set truncated; past maxIssues only the flag
    // is set and nothing more is stored.
    if (issues.size() >= SchemaValidator::maxIssues) {
        m_result.truncated = true;
        return;
    }
    issue.message = schemaMessageInPortuguese(code, text);
    issues.append(issue);
}

bool SaxValidation::plugValidator(const xmlChar *rootUri)
{
    // The root URI goes through mapped, so a namespace matching the path pattern is looked up
    // under the target namespace of its schema entry.
    const QString ns = fromXml(mapped(rootUri));
    const SchemaSet::Entry *entry = ns.isEmpty() ? nullptr : m_set->forNamespace(ns);
    // With no matching entry, or no compiled schema for its path, a fatal message is recorded and
    // startElement stops the parser.
    if (!entry || !m_compiled.contains(entry->path)) {
        m_result.fatal =
            QStringLiteral("nenhum esquema da pasta corresponde ao namespace '%1'").arg(ns);
        return false;
    }
    auto *validator =
        xmlSchemaNewValidCtxt(static_cast<xmlSchemaPtr>(m_compiled.value(entry->path)));
    m_validator = validator;
    xmlSchemaSetValidStructuredErrors(validator, structuredHandler, this);
    xmlSAXHandlerPtr handler = &silentHandler();
    void *data = nullptr;
    // The call replaces handler and data with the validator's own SAX entry points, which then
    // pass events on to silentHandler; the callbacks below call through these stored values.
    m_plug = xmlSchemaSAXPlug(validator, &handler, &data);
    m_plugHandler = handler;
    m_plugData = data;
    // A failed plug returns false, which also stops the parser in startElement.
    return m_plug != nullptr;
}

const unsigned char *SaxValidation::mapped(const unsigned char *uri)
{
    if (!uri || !m_set)
        return uri;
    // Caches on the pointer itself: a repeated URI pointer skips the hash lookup.
    if (uri == m_lastUri)
        return m_lastMapped;
    const QByteArray written(reinterpret_cast<const char *>(uri));
    auto it = m_namespaces.find(written);
    // Each distinct URI text is resolved once; a URI that does not match the pattern, or finds no
    // entry, maps to itself.
    if (it == m_namespaces.end()) {
        static const QRegularExpression sagres(QStringLiteral("/sagres\\d{4}/xml/[^/]+$"));
        const QString href = QString::fromUtf8(written);
        const SchemaSet::Entry *entry =
            sagres.match(href).hasMatch() ? m_set->forNamespace(href) : nullptr;
        it = m_namespaces.insert(written, entry ? entry->targetNamespace.toUtf8() : written);
    }
    m_lastUri = uri;
    m_lastMapped = xml(it.value());
    return m_lastMapped;
}

void SaxValidation::startElement(void *context, const xmlChar *localname, const xmlChar *prefix,
                                 const xmlChar *uri, int namespaceCount, const xmlChar **namespaces,
                                 int attributeCount, int defaulted, const xmlChar **attributes)
{
    auto *self = static_cast<SaxValidation *>(context);
    auto *parser = static_cast<xmlParserCtxtPtr>(self->m_parser);
    // The observer sees every element, even when there is no schema set and validation is skipped.
    if (self->m_observer)
        self->m_observer->startElement(QByteArrayView(reinterpret_cast<const char *>(localname)));
    if (!self->m_set)
        return;
    // The validator is plugged at the first element, the root, because only then is the document's
    // namespace known.
    if (!self->m_plug && !self->plugValidator(uri)) {
        xmlStopParser(parser);
        return;
    }
    // The parser's current line when the start tag is reported, kept so that complaints about this
    // element can point to it.
    self->m_open.push_back({prefix, localname, parser->input ? parser->input->line : 0});
    // Depth 2 is a direct child of the root, and each one counts as a record.
    if (self->m_open.size() == 2)
        ++self->m_result.records;
    // The declarations come in pairs (prefix, URI).
    self->m_mappedNamespaces.assign(namespaces, namespaces + 2 * namespaceCount);
    // Only the URI at each odd index is mapped; working on a copy leaves the parser's own array as
    // it was.
    for (int i = 1; i < 2 * namespaceCount; i += 2)
        self->m_mappedNamespaces[i] = self->mapped(namespaces[i]);
    auto *plug = static_cast<xmlSAXHandlerPtr>(self->m_plugHandler);
    // The validator gets the mapped URIs, so it checks the element against the schema's namespace
    // rather than the one the file wrote.
    plug->startElementNs(self->m_plugData, localname, prefix, self->mapped(uri), namespaceCount,
                         self->m_mappedNamespaces.data(), attributeCount, defaulted, attributes);
}

void SaxValidation::endElement(void *context, const xmlChar *localname, const xmlChar *prefix,
                               const xmlChar *uri)
{
    auto *self = static_cast<SaxValidation *>(context);
    auto *plug = static_cast<xmlSAXHandlerPtr>(self->m_plugHandler);
    // Null when no validator was plugged, as when there is no schema set; the event then reaches
    // only the observer.
    if (plug)
        plug->endElementNs(self->m_plugData, localname, prefix, self->mapped(uri));
    // Popped after the validator has seen the end tag, so errors raised for this element still
    // find it as the innermost open one.
    if (!self->m_open.empty())
        self->m_open.pop_back();
    if (self->m_observer)
        self->m_observer->endElement(QByteArrayView(reinterpret_cast<const char *>(localname)));
}

void SaxValidation::characters(void *context, const xmlChar *text, int length)
{
    auto *self = static_cast<SaxValidation *>(context);
    auto *plug = static_cast<xmlSAXHandlerPtr>(self->m_plugHandler);
    // Ignorable whitespace and CDATA also arrive here, since run registers this callback for all
    // three.
    if (plug && plug->characters)
        plug->characters(self->m_plugData, text, length);
    if (self->m_observer)
        self->m_observer->characters(
            QByteArrayView(reinterpret_cast<const char *>(text), qsizetype(length)));
}

int SaxValidation::readFile(void *context, char *buffer, int length)
{
    auto *self = static_cast<SaxValidation *>(context);
    // Returns the byte count as QFile gives it: 0 at the end of the file and -1 on a read error,
    // which libxml2 takes as end and failure.
    const qint64 read = static_cast<QFile *>(self->m_file)->read(buffer, length);
    // The observer gets exactly the bytes given to the parser, in the same order.
    if (read > 0 && self->m_observer)
        self->m_observer->bytes(QByteArrayView(buffer, read));
    return int(read);
}

void SaxValidation::run(const QString &path)
{
    // This handler gets every event first; the validator sits behind it through the plug.
    xmlSAXHandler first{};
    first.initialized = XML_SAX2_MAGIC;
    first.startElementNs = &SaxValidation::startElement;
    first.endElementNs = &SaxValidation::endElement;
    first.characters = &SaxValidation::characters;
    first.ignorableWhitespace = &SaxValidation::characters;
    first.cdataBlock = &SaxValidation::characters;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_result.fatal =
            QStringLiteral("não foi possível ler o documento: %1").arg(file.errorString());
        return;
    }
    // Set only for the parse, so that readFile can reach the file through the context.
    m_file = &file;
    // The file is read here, so that the observer sees its bytes on the same pass.
    xmlParserCtxtPtr parser = xmlCreateIOParserCtxt(nullptr, nullptr, &SaxValidation::readFile,
                                                    nullptr, this, XML_CHAR_ENCODING_NONE);
    if (!parser) {
        m_result.fatal = QStringLiteral("não foi possível ler o documento");
        return;
    }
    m_parser = parser;
    // NONET keeps the parser off the network; NOERROR and NOWARNING silence libxml2's default
    // reporting, and the last error is read from the context afterwards.
    xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The handler is ours for the parse; the context frees its own.
    xmlSAXHandlerPtr own = parser->sax;
    parser->sax = &first;
    // Every callback casts its context back to this object.
    parser->userData = this;
    xmlParseDocument(parser);
    // A prefix without its declaration is a fault of the XML itself, whatever came of it.
    if (!parser->wellFormed || !parser->nsWellFormed) {
        const xmlError *last = xmlCtxtGetLastError(parser);
        // Schema issues found before the fault are dropped, so only the malformation is reported.
        m_result.issues.clear();
        m_result.truncated = false;
        m_result.fatal =
            last ? QStringLiteral("XML malformado na linha %1: %2")
                       .arg(last->line)
                       .arg(fromXml(reinterpret_cast<const xmlChar *>(last->message)).trimmed())
                 : QStringLiteral("XML malformado");
    }
    // Restored before the free, so the context frees its own handler and never the one on this
    // stack.
    parser->sax = own;
    parser->userData = parser;
    xmlFreeParserCtxt(parser);
    m_parser = nullptr;
    // What the parser did not ask for (it stopped early) still belongs to the file.
    if (m_observer) {
        // Read in chunks of 1 MiB, so the observer still sees the whole file when the parse ended
        // early.
        while (!file.atEnd())
            m_observer->bytes(file.read(1 << 20));
    }
    m_file = nullptr;
}

} // namespace zolt::validation
