#pragma once

#include "util/DataPacket.h"

#include <QSet>
#include <QString>
#include <utility>
#include <vector>

namespace zolt::sagres {

struct ErrorEntry
{
    int SEQ = 0;
    QString STATUS; // always "E"
    QString TIPO;
    QString ID;
    QString ERRO;
    QString SOLUCAO;

    // The start of SOLUCAO shown in the grid; the report prints it whole.
    QString RESUMO_SOULUCAO() const { return SOLUCAO.left(250); }
};

// The data problems found by a run: one entry per group (SEQ) and record key (ID), kept in
// order of SEQ then ID, saved as "LOG_ERROS.XML" in the program folder for the report.
class ErrorLog
{
public:
    static constexpr int StatusWidth = 1;
    static constexpr int TipoWidth = 60;
    static constexpr int IdWidth = 60;
    static constexpr int ErroWidth = 256;

    static QString fileName() { return QStringLiteral("LOG_ERROS.XML"); }

    // Adds an entry unless the group already has one for the key: the first problem of a
    // record in a group is the one listed. Values longer than their field are cut.
    // Returns whether the entry was added. Sets the run's error flag.
    bool ESCREVE_ERRO(int SEQ, const QString &TIPO, const QString &ID, const QString &ERRO,
                      const QString &SOLUCAO);

    // The run's error flag: set by the first entry since the last reset.
    bool hasErrors() const { return m_errorFlag; }
    const std::vector<ErrorEntry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

    void reset();
    // Start of a run: the log is emptied and the file replaced by an empty log, so that an
    // old log is never printed as if it were this run's.
    void resetFile(const QString &folder);
    void save(const QString &folder) const;
    // Throws util::DataPacketError when the file is missing or not a log.
    static ErrorLog load(const QString &folder);

    util::DataPacket toDataPacket() const;
    static ErrorLog fromDataPacket(const util::DataPacket &packet, const QString &source);

private:
    void insertSorted(ErrorEntry entry);

    std::vector<ErrorEntry> m_entries;
    QSet<std::pair<int, QString>> m_keys;
    bool m_errorFlag = false;
};

} // namespace zolt::sagres
