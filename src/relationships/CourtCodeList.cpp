/*
 * Reads a court code list from the tables folder into entries, sorts them and builds the key index
 * the find methods use. load records in m_state whether the file was missing, unreadable or
 * loaded, with the user's text in m_problem. Only a loaded list is indexed and answers lookups.
 * fromEntries skips the file but goes through the same index step.
 */
#include "relationships/CourtCodeList.h"

#include "sagres/CourtTables.h"
#include "shell/config/IniFile.h"
#include "util/DataPacket.h"
#include "util/TextRoutines.h"

#include <QDir>
#include <algorithm>

namespace zolt::relationships {

namespace {

// Every value read from the packet is trimmed, so keys and comparisons ignore padding.
QString text(const util::DataPacket &packet, int row, const QString &field)
{
    return packet.value(row, field).toString().trimmed();
}

} // namespace

QString CourtCodeList::fileName(Kind kind)
{
    return kind == Kind::Revenues ? sagres::CourtTables::revenuesFile()
                                  : sagres::CourtTables::subElementsFile();
}

CourtCodeList CourtCodeList::load(const QString &folder, Kind kind)
{
    CourtCodeList list(kind);
    const QString path = config::IniFile::findFile(folder, fileName(kind));
    // A missing file is not an error: the list comes back Missing, with the fixed text and no
    // entries.
    if (path.isEmpty()) {
        list.m_state = State::Missing;
        list.m_problem = missingText();
        return list;
    }
    try {
        const util::DataPacket packet = util::DataPacket::load(path);
        const QStringList needed =
            kind == Kind::Revenues
                ? QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")}
                : QStringList{QStringLiteral("ELEMENTO"), QStringLiteral("SUB"),
                              QStringLiteral("DESCRICAO")};
        // A missing column throws the same DataPacketError as a bad file, so both end in the catch
        // below as State::Invalid with the error's message.
        for (const QString &field : needed) {
            if (packet.fieldIndex(field) < 0)
                throw util::DataPacketError(QStringLiteral("O arquivo \"%1\" não tem o campo %2.")
                                                .arg(QDir::toNativeSeparators(path), field));
        }
        for (int row = 0; row < packet.rows.size(); ++row) {
            CourtCodeEntry entry;
            if (kind == Kind::Revenues) {
                entry.code = text(packet, row, QStringLiteral("CODIGO"));
            } else {
                entry.element = text(packet, row, QStringLiteral("ELEMENTO"));
                entry.code = text(packet, row, QStringLiteral("SUB"));
            }
            entry.description = text(packet, row, QStringLiteral("DESCRICAO"));
            list.m_entries.append(entry);
        }
    } catch (const util::DataPacketError &error) {
        // Rows already read are dropped, so an Invalid list never shows partial entries.
        list.m_entries.clear();
        list.m_state = State::Invalid;
        list.m_problem = error.message();
        return list;
    }
    list.m_state = State::Loaded;
    list.index();
    return list;
}

CourtCodeList CourtCodeList::fromEntries(Kind kind, const QList<CourtCodeEntry> &entries)
{
    CourtCodeList list(kind);
    list.m_entries = entries;
    list.m_state = State::Loaded;
    list.index();
    return list;
}

void CourtCodeList::index()
{
    // Codes compare as text, so "10" sorts before "9". The sort is stable, so entries with equal
    // keys keep file order and the first of them in the file is the one indexed.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const CourtCodeEntry &a, const CourtCodeEntry &b) {
                         return a.element != b.element ? a.element < b.element : a.code < b.code;
                     });
    m_index.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        // The first entry of a key wins, as a keyed lookup in the original list finds it.
        const QString k = key(m_entries[i].element, m_entries[i].code);
        if (!m_index.contains(k))
            m_index.insert(k, i);
    }
}

QString CourtCodeList::key(const QString &element, const QString &code)
{
    // Both parts are trimmed and joined by ';', e.g. element "33" and sub "01" give "33;01", and
    // revenue 11120200 gives ";11120200".
    return element.trimmed() + QLatin1Char(';') + code.trimmed();
}

std::optional<CourtCodeEntry> CourtCodeList::findRevenue(const QString &code) const
{
    if (!available() || m_kind != Kind::Revenues)
        return std::nullopt;
    // Separators are dropped before the lookup; a code with no digits at all finds nothing.
    const QString digits = util::SO_NUMEROS(code);
    if (digits.isEmpty())
        return std::nullopt;
    // Revenues are indexed with an empty element, so the key is ';' plus the digits.
    const auto found = m_index.constFind(key(QString(), digits));
    if (found == m_index.constEnd())
        return std::nullopt;
    return m_entries.at(found.value());
}

std::optional<CourtCodeEntry> CourtCodeList::firstRevenueStartingWith(const QString &prefix) const
{
    if (!available() || m_kind != Kind::Revenues || prefix.isEmpty())
        return std::nullopt;
    // Entries are in CODIGO order, so the first match is the lowest code.
    for (const CourtCodeEntry &entry : m_entries) {
        // A linear scan in text order; the prefix is compared exactly as given, with no separators
        // removed.
        if (entry.code.startsWith(prefix))
            return entry;
    }
    return std::nullopt;
}

std::optional<CourtCodeEntry> CourtCodeList::findSubElement(const QString &element,
                                                            const QString &sub) const
{
    // A list of the other kind, or one not loaded, answers nothing rather than a wrong entry.
    if (!available() || m_kind != Kind::SubElements)
        return std::nullopt;
    // The key trims both arguments, so " 33 " and "01 " find the same entry as "33" and "01".
    const auto found = m_index.constFind(key(element, sub));
    if (found == m_index.constEnd())
        return std::nullopt;
    return m_entries.at(found.value());
}

} // namespace zolt::relationships
