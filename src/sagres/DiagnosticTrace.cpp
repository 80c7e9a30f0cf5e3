/*
 * Writes the developer's trace of accounting values as a data packet. open() creates the folder,
 * defines the six fields and writes an empty file. SALVA_LOG only collects rows in memory while
 * the trace is open. Rows reach the disk only through save(), and close() discards them.
 */
#include "sagres/DiagnosticTrace.h"

#include <QDir>

namespace zolt::sagres {

void DiagnosticTrace::open(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        throw util::DataPacketError(QStringLiteral("Não é possível criar o diretório: %1")
                                        .arg(QDir::toNativeSeparators(folder)));
    }
    m_path = QDir(folder).filePath(fileName());
    m_packet = util::DataPacket();
    m_packet.fields = {
        {QStringLiteral("sequencia"), QStringLiteral("string"), 10},
        {QStringLiteral("balco"), QStringLiteral("string"), 17},
        {QStringLiteral("tiponaturezalancamento"), QStringLiteral("string"), 1},
        {QStringLiteral("valor"), QStringLiteral("r8"), 0, 0, QStringLiteral("Money")},
        {QStringLiteral("tipo"), QStringLiteral("string"), 6},
        {QStringLiteral("obs"), QStringLiteral("string"), 80}};
    // The empty packet is written at once, so an older trace is replaced and an unwritable file
    // fails during open rather than later.
    m_packet.save(m_path);
    m_open = true;
}

void DiagnosticTrace::SALVA_LOG(const QString &sequencia, const QString &balco,
                                const QString &tiponaturezalancamento, double valor,
                                const QString &tipo, const QString &obs)
{
    if (!m_open)
        return;
    // Each text is cut to its field's declared width: 10, 17, 1, 6 and 80 characters.
    m_packet.rows.append({sequencia.left(10), balco.left(17), tiponaturezalancamento.left(1), valor,
                          tipo.left(6), obs.left(80)});
}

void DiagnosticTrace::save() const
{
    // A closed trace writes nothing.
    if (m_open)
        m_packet.save(m_path);
}

void DiagnosticTrace::close()
{
    // Closing drops the collected rows without writing them, so save() must come first for them to
    // reach the file.
    m_open = false;
    m_packet = util::DataPacket();
}

} // namespace zolt::sagres
