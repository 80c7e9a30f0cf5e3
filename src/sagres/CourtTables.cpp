/*
 * Loads the court's code lists from the auxiliary-tables folder into four tables. The three
 * required lists load in one pass that gathers the names of missing files. The revenue list loads
 * on its own, and clear() puts every table back to its unloaded default.
 */
#include "sagres/CourtTables.h"

#include "shell/config/IniFile.h"

namespace zolt::sagres {

namespace {

const QString kCodigo = QStringLiteral("CODIGO");

CodeTable load(const QString &path, const QStringList &keyFields)
{
    // The path goes in as the source, so an error for a missing key field names the file.
    return CodeTable(util::DataPacket::load(path), keyFields, path);
}

} // namespace

// The files come from a Windows installation, where names do not depend on case.
QString CourtTables::find(const QString &folder, const QString &fileName)
{
    return config::IniFile::findFile(folder, fileName);
}

QStringList CourtTables::loadRequired(const QString &folder)
{
    QStringList missing;
    // A missing file leaves its table as it was, and only a table whose file is found is replaced.
    const auto take = [&](const QString &fileName, CodeTable &table, const QStringList &keys) {
        const QString path = find(folder, fileName);
        if (path.isEmpty())
            missing << fileName;
        else
            table = load(path, keys);
    };
    take(subElementsFile(), m_sub, {QStringLiteral("ELEMENTO"), QStringLiteral("SUB")});
    take(resourceSourcesFile(), m_fonGrupo, {kCodigo});
    take(applicationCodesFile(), m_vinGrupo, {kCodigo});
    return missing;
}

bool CourtTables::loadRevenues(const QString &folder)
{
    const QString path = find(folder, revenuesFile());
    if (path.isEmpty()) {
        // Resets the table so that no revenue list from an earlier load survives a folder without
        // the file.
        m_revenues = CodeTable();
        return false;
    }
    m_revenues = load(path, {kCodigo});
    return true;
}

void CourtTables::clear()
{
    *this = CourtTables();
}

} // namespace zolt::sagres
