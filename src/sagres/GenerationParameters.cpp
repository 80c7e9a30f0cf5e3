/*
 * Keeps the window's four remembered inputs and the error-panel percentage in the PCEPI section of
 * the parameters file in a year folder. Each call resolves the file again through path(), loads or
 * writes it, and keeps nothing in memory between calls.
 */
#include "sagres/GenerationParameters.h"

#include "sagres/GenerationError.h"
#include "shell/config/ConfigError.h"
#include "shell/config/IniFile.h"
#include "util/Error.h"

#include <QDir>

namespace zolt::sagres {

namespace {

const QString kSection = QStringLiteral("PCEPI");

// Any util::Error from the INI layer is rethrown as GenerationError with the same message, so
// callers handle one error type.
void writeKeys(const QString &path, const QList<std::pair<QString, QString>> &values)
{
    try {
        config::IniFile::writeValues(path, kSection, values);
    } catch (const util::Error &error) {
        throw GenerationError(error.message());
    }
}

} // namespace

QString GenerationParameters::path(const QString &folder)
{
    const QString found = config::IniFile::findFile(folder, fileName());
    // When no existing file is found, the name is joined to the folder, giving the place where a
    // first write creates it.
    return found.isEmpty() ? QDir(folder).filePath(fileName()) : found;
}

GenerationParameters GenerationParameters::read(const QString &folder)
{
    const config::IniFile ini = config::IniFile::load(path(folder));
    GenerationParameters p;
    p.XML_CAMINHO = ini.value(kSection, QStringLiteral("XML_CAMINHO"));
    p.XML_UNIDADE = ini.value(kSection, QStringLiteral("XML_UNIDADE"));
    p.XML_CONTADOR = ini.value(kSection, QStringLiteral("XML_CONTADOR"));
    p.XML_GESTOR = ini.value(kSection, QStringLiteral("XML_GESTOR"));
    return p;
}

void GenerationParameters::write(const QString &folder) const
{
    writeKeys(path(folder), {{QStringLiteral("XML_CAMINHO"), XML_CAMINHO},
                             {QStringLiteral("XML_UNIDADE"), XML_UNIDADE},
                             {QStringLiteral("XML_CONTADOR"), XML_CONTADOR},
                             {QStringLiteral("XML_GESTOR"), XML_GESTOR}});
}

int GenerationParameters::errorPanelPercent(const QString &folder)
{
    const QString value =
        config::IniFile::load(path(folder)).value(kSection, QStringLiteral("PNLERRO"));
    bool ok = false;
    const int percent = value.toInt(&ok);
    // Examples: "45" gives 45; "abc", "0", "150" and "99" all give 70.
    if (!ok || value == QLatin1String("99") || percent <= 0 || percent > 100)
        return 70;
    return percent;
}

void GenerationParameters::writeErrorPanelPercent(const QString &folder, int percent)
{
    // Only PNLERRO is passed, so the four remembered inputs are not rewritten.
    writeKeys(path(folder), {{QStringLiteral("PNLERRO"), QString::number(percent)}});
}

} // namespace zolt::sagres
