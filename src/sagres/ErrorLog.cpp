/*
 * Keeps a run's error entries in a vector sorted by SEQ then ID, beside a set of (SEQ, ID) keys
 * that rejects a second entry for a pair. It moves the log to and from a DataPacket file in the
 * given folder. ESCREVE_ERRO and fromDataPacket fill the set and the vector together, and reset()
 * empties both, so the two stay in step.
 */
#include "sagres/ErrorLog.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace zolt::sagres {

namespace {

const QString kSeq = QStringLiteral("SEQ");
const QString kStatus = QStringLiteral("STATUS");
const QString kTipo = QStringLiteral("TIPO");
const QString kId = QStringLiteral("ID");
const QString kErro = QStringLiteral("ERRO");
const QString kSolucao = QStringLiteral("SOLUCAO");

// The sort order compares SEQ first, and compares ID as a string only between entries of the same
// SEQ.
bool before(const ErrorEntry &a, const ErrorEntry &b)
{
    if (a.SEQ != b.SEQ)
        return a.SEQ < b.SEQ;
    return a.ID < b.ID;
}

QString textAt(const util::DataPacket &packet, int row, const QString &field)
{
    return packet.value(row, field).toString();
}

} // namespace

bool ErrorLog::ESCREVE_ERRO(int SEQ, const QString &TIPO, const QString &ID, const QString &ERRO,
                            const QString &SOLUCAO)
{
    // The key is compared as stored (cut), so a long ID cannot slip past the one-per-key rule.
    ErrorEntry entry{
        SEQ,    QStringLiteral("E"), TIPO.left(TipoWidth), ID.left(IdWidth), ERRO.left(ErroWidth),
        SOLUCAO};
    // For example, a second call for SEQ 3 with an ID that differs only past character 60 matches
    // the stored key. It is dropped, returns false and leaves the flag as it was.
    if (m_keys.contains({entry.SEQ, entry.ID}))
        return false;
    m_keys.insert({entry.SEQ, entry.ID});
    insertSorted(std::move(entry));
    m_errorFlag = true;
    return true;
}

void ErrorLog::insertSorted(ErrorEntry entry)
{
    // upper_bound places an entry after any equal ones, so entries with the same SEQ and ID keep
    // their arrival order.
    const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), entry, before);
    m_entries.insert(at, std::move(entry));
}

void ErrorLog::reset()
{
    m_entries.clear();
    m_keys.clear();
    m_errorFlag = false;
}

void ErrorLog::resetFile(const QString &folder)
{
    reset();
    // Replaced in one step: when the empty log cannot be written, the old file stays whole.
    save(folder);
}

void ErrorLog::save(const QString &folder) const
{
    toDataPacket().save(QDir(folder).filePath(fileName()));
}

ErrorLog ErrorLog::load(const QString &folder)
{
    const QString path = QDir(folder).filePath(fileName());
    return fromDataPacket(util::DataPacket::load(path), path);
}

util::DataPacket ErrorLog::toDataPacket() const
{
    util::DataPacket packet;
    packet.fields = {{kSeq, QStringLiteral("i4"), 0},
                     {kStatus, QStringLiteral("string"), StatusWidth},
                     {kTipo, QStringLiteral("string"), TipoWidth},
                     {kId, QStringLiteral("string"), IdWidth},
                     {kErro, QStringLiteral("string"), ErroWidth},
                     {kSolucao, QStringLiteral("string"), 0}};
    for (const ErrorEntry &e : m_entries)
        packet.rows.append({e.SEQ, e.STATUS, e.TIPO, e.ID, e.ERRO, e.SOLUCAO});
    return packet;
}

ErrorLog ErrorLog::fromDataPacket(const util::DataPacket &packet, const QString &source)
{
    // Each field is checked by name before any row is read, so a file of another kind fails with
    // the first missing field named.
    for (const QString &field : {kSeq, kStatus, kTipo, kId, kErro, kSolucao}) {
        if (packet.fieldIndex(field) < 0) {
            throw util::DataPacketError(
                QStringLiteral("O arquivo \"%1\" não é um log de erros: falta o campo %2.")
                    .arg(QDir::toNativeSeparators(source), field));
        }
    }
    ErrorLog log;
    for (int row = 0; row < packet.rows.size(); ++row) {
        ErrorEntry entry{packet.value(row, kSeq).toInt(), textAt(packet, row, kStatus),
                         textAt(packet, row, kTipo),      textAt(packet, row, kId),
                         textAt(packet, row, kErro),      textAt(packet, row, kSolucao)};
        // Rows are taken as stored, without the one-per-key check or the width cuts. The flag then
        // follows whether any row was read.
        log.m_keys.insert({entry.SEQ, entry.ID});
        log.insertSorted(std::move(entry));
    }
    log.m_errorFlag = !log.m_entries.empty();
    return log;
}

} // namespace zolt::sagres
