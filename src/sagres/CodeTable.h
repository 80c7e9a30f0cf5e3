#pragma once

#include "util/DataPacket.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zolt::sagres {

// One of the court's code lists, loaded from its data-packet file and looked up by key in
// memory. The key is made of one or more fields (sub-elements are keyed by ELEMENTO and SUB);
// values are compared trimmed, as the files pad them to the field's width.
class CodeTable
{
public:
    CodeTable() = default;
    // Throws util::DataPacketError when the packet lacks a key field.
    CodeTable(util::DataPacket packet, const QStringList &keyFields, const QString &source);

    bool isLoaded() const { return m_loaded; }
    int size() const { return static_cast<int>(m_packet.rows.size()); }
    const util::DataPacket &packet() const { return m_packet; }

    // parts in the order of the key fields.
    bool contains(const QStringList &parts) const { return m_index.contains(key(parts)); }
    bool contains(const QString &code) const { return contains(QStringList{code}); }
    // A field of the row with that key; null when there is no such row or field.
    QVariant value(const QStringList &parts, const QString &field) const;
    QVariant value(const QString &code, const QString &field) const
    {
        return value(QStringList{code}, field);
    }

private:
    static QString key(const QStringList &parts);

    util::DataPacket m_packet;
    QHash<QString, int> m_index;
    bool m_loaded = false;
};

} // namespace zolt::sagres
