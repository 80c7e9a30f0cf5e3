/*
 * Builds the in-memory index of a code list and looks rows up through it. The constructor first
 * checks that every key field exists. It then maps each row's joined, trimmed key to its row
 * number, which value() reads back.
 */
#include "sagres/CodeTable.h"

#include <QDir>

namespace zolt::sagres {

CodeTable::CodeTable(util::DataPacket packet, const QStringList &keyFields, const QString &source)
    : m_packet(std::move(packet)), m_loaded(true)
{
    for (const QString &field : keyFields) {
        // The check runs before any row is indexed, so a packet missing a key field never yields a
        // half-built table; the error names the source in native separators.
        if (m_packet.fieldIndex(field) < 0) {
            throw util::DataPacketError(QStringLiteral("O arquivo \"%1\" não tem o campo %2.")
                                            .arg(QDir::toNativeSeparators(source), field));
        }
    }
    for (int row = 0; row < m_packet.rows.size(); ++row) {
        QStringList parts;
        for (const QString &field : keyFields)
            parts << m_packet.value(row, field).toString();
        // The first row of a key wins, as a keyed lookup in the original list finds it.
        const QString k = key(parts);
        if (!m_index.contains(k))
            m_index.insert(k, row);
    }
}

QVariant CodeTable::value(const QStringList &parts, const QString &field) const
{
    const auto found = m_index.constFind(key(parts));
    if (found == m_index.constEnd() || m_packet.fieldIndex(field) < 0)
        return QVariant();
    return m_packet.value(found.value(), field);
}

QString CodeTable::key(const QStringList &parts)
{
    QStringList trimmed;
    for (const QString &part : parts)
        trimmed << part.trimmed();
    // Parts are trimmed and then joined with ';', so {"3 ", " 1"} and {"3", "1"} both give the key
    // "3;1".
    return trimmed.join(QLatin1Char(';'));
}

} // namespace zolt::sagres
