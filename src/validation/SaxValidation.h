#pragma once

#include "validation/DocumentObserver.h"
#include "validation/SchemaSet.h"
#include "validation/SchemaValidator.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace zolt::validation {

// Validates one document as it is parsed, without building its tree: the parser's events pass
// through this object (which maps the namespaces of another base or year onto the schema set's
// own and keeps the open elements with their lines) into libxml2's schema validator. Each
// complaint is placed on the element open when it arose, at the line of its start tag, as the
// tree would have placed it.
class SaxValidation
{
public:
    // `compiled`: the set's schemas by file, compiled (xmlSchemaPtr). Without a set the
    // document is only read, for the observer.
    SaxValidation(const SchemaSet *set, QHash<QString, void *> compiled, DocumentResult &result,
                  DocumentObserver *observer = nullptr);
    ~SaxValidation();
    SaxValidation(const SaxValidation &) = delete;
    SaxValidation &operator=(const SaxValidation &) = delete;

    // Parses and validates the file against the schema of its root's namespace (known at the
    // root's start tag); a document that is not well-formed, or of no schema of the set, gets
    // `fatal`.
    void run(const QString &path);
    // One complaint of the validator (code and text), placed on the open element.
    void complaint(int code, const QString &text);

    // The parser's names live in its dictionary for the whole parse: kept as they come, they
    // are spelled out only for a complaint.
    struct OpenElement
    {
        const unsigned char *prefix = nullptr;
        const unsigned char *localname = nullptr;
        int line = 0;
    };
    const std::vector<OpenElement> &openElements() const { return m_open; }
    DocumentResult &result() { return m_result; }

    // libxml2's callbacks, forwarded through this object.
    static void startElement(void *context, const unsigned char *localname,
                             const unsigned char *prefix, const unsigned char *uri,
                             int namespaceCount, const unsigned char **namespaces,
                             int attributeCount, int defaulted, const unsigned char **attributes);
    static void endElement(void *context, const unsigned char *localname,
                           const unsigned char *prefix, const unsigned char *uri);
    static void characters(void *context, const unsigned char *text, int length);

private:
    const unsigned char *mapped(const unsigned char *uri);
    bool plugValidator(const unsigned char *rootUri);

    static int readFile(void *context, char *buffer, int length);

    const SchemaSet *m_set;
    QHash<QString, void *> m_compiled;
    DocumentResult &m_result;
    DocumentObserver *m_observer;
    void *m_file = nullptr;      // QFile
    void *m_validator = nullptr; // xmlSchemaValidCtxtPtr
    void *m_plug = nullptr;      // xmlSchemaSAXPlugPtr
    void *m_parser = nullptr;    // xmlParserCtxtPtr
    void *m_plugData = nullptr;
    void *m_plugHandler = nullptr; // the validator's xmlSAXHandler
    std::vector<OpenElement> m_open;
    QHash<QByteArray, QByteArray> m_namespaces;  // as written -> the set's own
    const unsigned char *m_lastUri = nullptr;    // the parser's (interned) last URI ...
    const unsigned char *m_lastMapped = nullptr; // ... and what it maps to
    std::vector<const unsigned char *> m_mappedNamespaces;
};

} // namespace zolt::validation
