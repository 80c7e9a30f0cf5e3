/*
 * Writes four code tables from DemoCatalog as data-packet files into one folder, each under a
 * fixed file name, and returns those names in writing order. Three tables share one two-field
 * layout of code and description, while the sub-element table splits each code into its parts.
 */
#include "demo/CourtTableFiles.h"

#include "demo/DemoCatalog.h"
#include "util/DataPacket.h"

#include <QDir>

namespace zolt::demo {

namespace {

util::DataPacket codeList(const QList<DemoCode> &codes)
{
    // The court's code lists declare both fields as fixed texts of 256 characters.
    util::DataPacket packet;
    packet.fields = {{QStringLiteral("CODIGO"), QStringLiteral("string"), 256},
                     {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
    for (const DemoCode &code : codes)
        packet.rows.append({code.code, code.name});
    return packet;
}

// Each code is split after its second character, so a code "12345" gives ELEMENTO "12", SUB "345"
// and CODIGO "12345".
util::DataPacket subElements()
{
    // Sub-elements are looked up by element and sub-element; the code keeps both together.
    util::DataPacket packet;
    packet.fields = {{QStringLiteral("ELEMENTO"), QStringLiteral("string"), 2},
                     {QStringLiteral("SUB"), QStringLiteral("string"), 3},
                     {QStringLiteral("CODIGO"), QStringLiteral("string"), 5},
                     {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 256}};
    for (const DemoCode &code : DemoCatalog::subElements())
        packet.rows.append({code.code.left(2), code.code.mid(2), code.code, code.name});
    return packet;
}

} // namespace

QStringList CourtTableFiles::write(const QString &folder)
{
    const QDir dir(folder);
    const QList<std::pair<QString, util::DataPacket>> files = {
        {QStringLiteral("TCEPI_SUBELEMDESP_2014.XML"), subElements()},
        {QStringLiteral("TCEPI_FONTE_RECURSO_2014.XML"), codeList(DemoCatalog::resourceSources())},
        {QStringLiteral("TCEPI_CODIGO_APLICACAO_2014.XML"),
         codeList(DemoCatalog::applicationCodes())},
        {QStringLiteral("TCEPI_RECEITAORC_2015.XML"), codeList(DemoCatalog::courtRevenues())},
    };
    QStringList names;
    // Files are saved in list order; if a save throws, the files already written stay in the
    // folder and no names are returned.
    for (const auto &[name, packet] : files) {
        packet.save(dir.filePath(name));
        names << name;
    }
    return names;
}

} // namespace zolt::demo
