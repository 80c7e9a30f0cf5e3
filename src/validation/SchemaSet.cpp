/*
 * Loads a folder of XML Schema files, noting the target namespace each declares on its root.
 * Documents are then matched to schemas by the last path segment of the namespace, compared in
 * lower case. load reads the files in name order and stops at the first one that cannot be read,
 * is not XML, or has no targetNamespace. In that case the entries already read stay in the list.
 * defaultFolder chooses the folder when none is given.
 */
#include "validation/SchemaSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace zolt::validation {

namespace {

// Only the first start element is read; the rest of the file is never parsed. An empty
// targetNamespace returns empty with `problem` unset, which load reports as "sem targetNamespace".
QString readTargetNamespace(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("não foi possível ler o arquivo");
        return QString();
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.attributes().value(QStringLiteral("targetNamespace")).toString();
    }
    *problem = xml.hasError() ? QStringLiteral("XML malformado (%1)").arg(xml.errorString())
                              : QStringLiteral("arquivo vazio");
    return QString();
}

} // namespace

bool SchemaSet::load(const QString &folder, QString *error)
{
    m_entries.clear();
    const QDir dir(folder);
    // The empty path is checked explicitly because QDir treats it as the current directory, which
    // would always exist.
    if (folder.isEmpty() || !dir.exists()) {
        *error = QStringLiteral("Pasta de esquemas não encontrada: %1").arg(folder);
        return false;
    }
    // Sorting by name makes the entry order, and which bad file is reported first, repeatable.
    const QStringList files = dir.entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        *error = QStringLiteral("A pasta de esquemas %1 não contém arquivos .xsd").arg(folder);
        return false;
    }
    for (const QString &name : files) {
        QString problem;
        const QString path = dir.filePath(name);
        const QString ns = readTargetNamespace(path, &problem);
        if (ns.isEmpty()) {
            *error =
                QStringLiteral("Esquema %1 inválido: %2")
                    .arg(path, problem.isEmpty() ? QStringLiteral("sem targetNamespace") : problem);
            return false;
        }
        m_entries.append({path, ns});
    }
    return true;
}

// When two schemas share a last segment, the first in name order wins.
const SchemaSet::Entry *SchemaSet::forNamespace(const QString &documentNamespace) const
{
    const QString key = documentKey(documentNamespace);
    for (const Entry &entry : m_entries) {
        if (documentKey(entry.targetNamespace) == key)
            return &entry;
    }
    return nullptr;
}

QString SchemaSet::documentKey(const QString &ns)
{
    // section(-1) keeps the text after the last '/'. A namespace with no '/' is kept whole, and
    // one ending in '/' gives an empty key.
    return ns.section(QLatin1Char('/'), -1).toLower();
}

QString SchemaSet::defaultFolder()
{
    // A set variable wins even if its folder does not exist; load reports that later.
    const QString fromEnvironment = qEnvironmentVariable("ZOLT_SCHEMAS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir app(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {app.filePath(QStringLiteral("schemas")),
                                     app.filePath(QStringLiteral("../share/zolt-tcepi/schemas"))}) {
        if (QDir(candidate).exists())
            return QDir::cleanPath(candidate);
    }
    // This build-time path is the last resort and is returned without checking that it exists.
    return QStringLiteral(ZOLT_SOURCE_SCHEMAS);
}

} // namespace zolt::validation
