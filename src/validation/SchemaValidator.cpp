/*
 * Compiles every schema of a SchemaSet with libxml2 and runs documents through SaxValidation,
 * which streams each file and fills a DocumentResult by reference. open must succeed before
 * validate can check against schemas. It frees earlier schemas, loads the set, and compiles each
 * file, keeping the compiled schemas by path. read makes the same pass with no set, only feeding
 * an observer. validateFolder checks the three delivery documents in a fixed order and records a
 * missing one as fatal.
 */
#include "validation/SchemaValidator.h"

#include "validation/SaxValidation.h"

#include <QDir>
#include <QFileInfo>

#include <libxml/xmlschemas.h>

namespace zolt::validation {

namespace {

QString fromXml(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// The first complaint while a schema compiles.
void collect(void *context, const xmlError *error)
{
    // `context` is the QString handed over in open. Only the first error is kept, and later ones
    // are ignored.
    auto *first = static_cast<QString *>(context);
    if (error && first->isEmpty())
        *first = QStringLiteral("linha %1: %2")
                     .arg(error->line)
                     .arg(fromXml(reinterpret_cast<const xmlChar *>(error->message)).trimmed());
}

// libxml2 changed the constness of the structured handler's argument between versions.
template <typename F> struct Handler;
// The partial specialization takes E from xmlStructuredErrorFunc itself, so `call` always matches
// the header's signature.
template <typename E> struct Handler<void (*)(void *, E)>
{
    static void call(void *context, E error) { collect(context, error); }
};
constexpr auto structuredHandler = &Handler<xmlStructuredErrorFunc>::call;

} // namespace

QStringList DocumentResult::lines() const
{
    QStringList out;
    // Output order: the fatal line, then one line per issue, then the note about omitted issues.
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
    // std::as_const keeps the range loop from detaching the shared hash.
    for (void *schema : std::as_const(m_compiled))
        xmlSchemaFree(static_cast<xmlSchemaPtr>(schema));
    m_compiled.clear();
}

bool SchemaValidator::open(const QString &folder, QString *error)
{
    // Freeing first means reopening never mixes two sets; load also clears the old entries.
    release();
    if (!m_set.load(folder, error))
        return false;
    for (const SchemaSet::Entry &entry : m_set.entries()) {
        QString firstError;
        xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(entry.path.toUtf8().constData());
        // firstError lives only for this iteration, but the handler is used only inside
        // xmlSchemaParse, and the parser is freed right after.
        xmlSchemaSetParserStructuredErrors(parser, structuredHandler, &firstError);
        xmlSchemaPtr schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
        if (!schema) {
            *error =
                QStringLiteral("Esquema %1 não pôde ser compilado: %2").arg(entry.path, firstError);
            // All schemas compiled so far are freed, while m_set keeps its loaded entries.
            release();
            return false;
        }
        m_compiled.insert(entry.path, schema);
    }
    return true;
}

DocumentResult SchemaValidator::validate(const QString &documentPath,
                                         DocumentObserver *observer) const
{
    DocumentResult result;
    result.document = QFileInfo(documentPath).fileName();
    // The temporary SaxValidation lives until the end of this statement and writes into `result`
    // through its reference. The hash copy shares the schema pointers, which stay owned here.
    SaxValidation(&m_set, m_compiled, result, observer).run(documentPath);
    return result;
}

DocumentResult SchemaValidator::read(const QString &documentPath, DocumentObserver &observer)
{
    DocumentResult result;
    result.document = QFileInfo(documentPath).fileName();
    // A null set and an empty hash make the pass only read the document.
    SaxValidation(nullptr, {}, result, &observer).run(documentPath);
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
        // isFile also rejects a directory that carries the document's name.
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
