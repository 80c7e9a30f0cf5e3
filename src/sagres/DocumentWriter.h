#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>
#include <memory>

namespace zolt::util {
class AtomicFileWriter;
}

namespace zolt::sagres {

// Writes one SAGRES document as a stream, so that a document of any size costs little memory.
//
// The court's documents follow one convention for names: the root is prefixed and declares its
// own namespace and the extra ones; an element named without a prefix takes its parent's
// prefix, and an element named with a prefix takes the namespace that prefix has in scope.
//
// The output goes to a temporary file beside the target and replaces the target only in
// commit(), so a cancelled or failed document never leaves a truncated file behind: a writer
// destroyed without commit() removes its temporary file.
//
// Every failure (file, or an element structure that would make a wrong document) throws
// GenerationError.
class DocumentWriter
{
public:
    struct Namespace
    {
        QString prefix; // "gen"
        QString name;   // "genericos": the namespace is base + "/sagres2014/xml/" + name
    };

    DocumentWriter(const QString &filePath, const QString &namespaceBase);
    ~DocumentWriter();
    DocumentWriter(const DocumentWriter &) = delete;
    DocumentWriter &operator=(const DocumentWriter &) = delete;

    static QString namespaceUri(const QString &base, const QString &name);
    QString namespaceUri(const QString &name) const { return namespaceUri(m_base, name); }

    // Writes the declaration and opens the root, e.g. ("aux:CadastrosAuxiliares",
    // "cadastrosAuxiliares", {{"gen", "genericos"}, {"tab", "tabelasInternas"}}); the extra
    // declarations are written in the order given.
    void beginRoot(const QString &qualifiedName, const QString &namespaceName,
                   const QList<Namespace> &extra);

    void beginElement(const QString &name);
    void text(const QString &value);
    void endElement();
    // beginElement + text + endElement; an empty value gives an empty element.
    void textElement(const QString &name, const QString &value);

    // Elements begun under the root so far: a layout that added none for a record wrote
    // nothing of it.
    qint64 elementCount() const { return m_elements; }
    // Open elements, the root included; 0 before the root and after it is closed.
    int depth() const { return static_cast<int>(m_open.size()); }
    QString filePath() const { return m_filePath; }

    // Closes the document and puts it in place of the target file.
    void commit();

private:
    struct Open
    {
        QString prefix;
        QString name; // as written, for messages
        bool hasText = false;
        bool hasChildren = false;
    };

    class Emitter;
    static constexpr qsizetype kChunkChars = 1 << 16;

    [[noreturn]] void fail(const QString &message);
    void ensureWritable(const char *operation);
    QString qualify(const QString &name);
    void checkStream();
    [[noreturn]] void failWrite();

    QString m_filePath;
    QString m_base;
    std::unique_ptr<util::AtomicFileWriter> m_file;
    std::unique_ptr<Emitter> m_xml;
    QHash<QString, QString> m_scope; // prefix -> namespace, all declared on the root
    QList<Open> m_open;
    qint64 m_elements = 0;
    bool m_rootDone = false;
    bool m_failed = false;
    bool m_committed = false;
};

} // namespace zolt::sagres
