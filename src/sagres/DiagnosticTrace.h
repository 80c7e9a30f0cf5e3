#pragma once

#include "util/DataPacket.h"

#include <QString>

namespace zolt::sagres {

// The design-time user's trace of the account-detail layouts, "LancamentoContabil.xml" in the
// diagnostics folder: one row per value the layouts looked at. For every other user it stays
// closed and adding a row does nothing, so the layouts call it unconditionally.
// The file is written in the XML data-packet format: only the developer reads it, and the
// dataset layer has no writer for the older compact binary form.
class DiagnosticTrace
{
public:
    static QString fileName() { return QStringLiteral("LancamentoContabil.xml"); }

    // Starts an empty trace in folder (created when missing), replacing an older file.
    // Throws util::DataPacketError when the folder or the file cannot be written.
    void open(const QString &folder);
    bool isOpen() const { return m_open; }

    // SALVA_LOG: one row; nothing when the trace is closed. Texts are cut to their fields.
    void SALVA_LOG(const QString &sequencia, const QString &balco,
                   const QString &tiponaturezalancamento, double valor, const QString &tipo,
                   const QString &obs);
    // Writes the rows collected so far. Throws util::DataPacketError.
    void save() const;
    void close();

    const util::DataPacket &packet() const { return m_packet; }

private:
    QString m_path;
    util::DataPacket m_packet;
    bool m_open = false;
};

} // namespace zolt::sagres
