#include "validation/SchemaValidator.h"

#include "validation/SchemaMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

namespace zolt::validation {

namespace {

QString fromXml(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

QString elementName(const xmlNode *node)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return QString();
    const QString name = fromXml(node->name);
    return node->ns && node->ns->prefix ? fromXml(node->ns->prefix) + QLatin1Char(':') + name
                                        : name;
}

struct Collector
{
    DocumentResult *result = nullptr;
    QString firstSchemaError; // while compiling a schema
};

void collect(void *context, const xmlError *error)
{
    auto *collector = static_cast<Collector *>(context);
    if (!error)
        return;
    const QString text = fromXml(reinterpret_cast<const xmlChar *>(error->message)).trimmed();
    if (!collector->result) {
        if (collector->firstSchemaError.isEmpty())
            collector->firstSchemaError = QStringLiteral("linha %1: %2").arg(error->line).arg(text);
        return;
    }
    QList<SchemaIssue> &issues = collector->result->issues;
    const auto *node = static_cast<const xmlNode *>(error->node);
    SchemaIssue issue{node ? int(xmlGetLineNo(node)) : error->line, elementName(node), QString()};
    // A refused value is told again by its type and, in a key, by the key: keep the first.
    if (!issues.isEmpty() && issues.last().line == issue.line &&
        issues.last().element == issue.element)
        return;
    if (issues.size() >= SchemaValidator::maxIssues) {
        collector->result->truncated = true;
        return;
    }
    issue.message = schemaMessageInPortuguese(error->code, text);
    issues.append(issue);
}

// libxml2 changed the constness of the structured handler's argument between versions.
template <typename F> struct Handler;
template <typename E> struct Handler<void (*)(void *, E)>
{
    static void call(void *context, E error) { collect(context, error); }
};
constexpr auto structuredHandler = &Handler<xmlStructuredErrorFunc>::call;

// Rewrites every namespace of a SAGRES document kind the set knows onto the set's own namespace.
void mapNamespaces(xmlNode *node, const SchemaSet &set)
{
    static const QRegularExpression sagres(QStringLiteral("/sagres\\d{4}/xml/[^/]+$"));
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        for (xmlNs *ns = node->nsDef; ns; ns = ns->next) {
            const QString href = fromXml(ns->href);
            const SchemaSet::Entry *entry =
                sagres.match(href).hasMatch() ? set.forNamespace(href) : nullptr;
            if (entry && entry->targetNamespace != href) {
                xmlFree(const_cast<xmlChar *>(ns->href));
                ns->href = xmlStrdup(
                    reinterpret_cast<const xmlChar *>(entry->targetNamespace.toUtf8().constData()));
            }
        }
        mapNamespaces(node->children, set);
    }
}

} // namespace

QStringList DocumentResult::lines() const
{
    QStringList out;
    if (!fatal.isEmpty())
        out << QStringLiteral("%1: %2").arg(document, fatal);
    for (const SchemaIssue &issue : issues) {
        out << QStringLiteral("%1, linha %2, elemento %3: %4")
                   .arg(document)
                   .arg(issue.line)
                   .arg(issue.element.isEmpty() ? QStringLiteral("-") : issue.element,
                        issue.message);
    }
    if (truncated)
        out << QStringLiteral("%1: mais de %2 erros; os demais foram omitidos")
                   .arg(document)
                   .arg(SchemaValidator::maxIssues);
    return out;
}

SchemaValidator::~SchemaValidator()
{
    release();
}

void SchemaValidator::release()
{
    for (void *schema : std::as_const(m_compiled))
        xmlSchemaFree(static_cast<xmlSchemaPtr>(schema));
    m_compiled.clear();
}

bool SchemaValidator::open(const QString &folder, QString *error)
{
    release();
    if (!m_set.load(folder, error))
        return false;
    for (const SchemaSet::Entry &entry : m_set.entries()) {
        Collector collector;
        xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(entry.path.toUtf8().constData());
        xmlSchemaSetParserStructuredErrors(parser, structuredHandler, &collector);
        xmlSchemaPtr schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
        if (!schema) {
            *error = QStringLiteral("Esquema %1 não pôde ser compilado: %2")
                         .arg(entry.path, collector.firstSchemaError);
            release();
            return false;
        }
        m_compiled.insert(entry.path, schema);
    }
    return true;
}

DocumentResult SchemaValidator::validate(const QString &documentPath) const
{
    DocumentResult result;
    result.document = QFileInfo(documentPath).fileName();
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    xmlDocPtr doc = xmlCtxtReadFile(parser, documentPath.toUtf8().constData(), nullptr,
                                    XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOERROR |
                                        XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError *last = xmlCtxtGetLastError(parser);
        result.fatal =
            last ? QStringLiteral("XML malformado na linha %1: %2")
                       .arg(last->line)
                       .arg(fromXml(reinterpret_cast<const xmlChar *>(last->message)).trimmed())
                 : QStringLiteral("não foi possível ler o documento");
        xmlFreeParserCtxt(parser);
        return result;
    }
    xmlFreeParserCtxt(parser);
    xmlNode *root = xmlDocGetRootElement(doc);
    mapNamespaces(root, m_set);
    const QString rootNs = root && root->ns ? fromXml(root->ns->href) : QString();
    const SchemaSet::Entry *entry = m_set.forNamespace(rootNs);
    if (rootNs.isEmpty() || !entry) {
        result.fatal =
            QStringLiteral("nenhum esquema da pasta corresponde ao namespace '%1'").arg(rootNs);
        xmlFreeDoc(doc);
        return result;
    }
    Collector collector{&result, QString()};
    xmlSchemaValidCtxtPtr context =
        xmlSchemaNewValidCtxt(static_cast<xmlSchemaPtr>(m_compiled.value(entry->path)));
    xmlSchemaSetValidStructuredErrors(context, structuredHandler, &collector);
    const int rc = xmlSchemaValidateDoc(context, doc);
    xmlSchemaFreeValidCtxt(context);
    xmlFreeDoc(doc);
    if (rc != 0 && result.issues.isEmpty())
        result.fatal = QStringLiteral("o validador falhou sem indicar o erro (código %1)").arg(rc);
    return result;
}

const QStringList &SchemaValidator::deliveryDocuments()
{
    static const QStringList names = {QStringLiteral("CadastrosAuxiliares.xml"),
                                      QStringLiteral("LancamentosContabeis.xml"),
                                      QStringLiteral("EmpenhoseRP.xml")};
    return names;
}

QList<DocumentResult> SchemaValidator::validateFolder(const QString &folder) const
{
    QList<DocumentResult> results;
    const QDir dir(folder);
    for (const QString &name : deliveryDocuments()) {
        if (QFileInfo(dir.filePath(name)).isFile()) {
            results.append(validate(dir.filePath(name)));
        } else {
            DocumentResult missing;
            missing.document = name;
            missing.fatal = missingDocument();
            results.append(missing);
        }
    }
    return results;
}

} // namespace zolt::validation
