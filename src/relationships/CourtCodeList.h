#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace zolt::relationships {

// One entry of a court code list. Revenue lists have no element.
struct CourtCodeEntry
{
    QString element; // ELEMENTO of a sub-element; empty for revenues
    QString code;    // CODIGO of a revenue, SUB of a sub-element (trimmed)
    QString description;
};

// A court code list as the relationship windows use it: the budget revenues (CODIGO,
// DESCRICAO) or the expense sub-elements (ELEMENTO, SUB, DESCRICAO), read from the court's
// tables folder. A list whose file is missing or cannot be read is unavailable: codes are then
// not compared with it, nothing is classified from it and the picker shows why.
class CourtCodeList
{
public:
    enum class Kind { Revenues, SubElements };
    enum class State { NotLoaded, Loaded, Missing, Invalid };

    CourtCodeList() = default;
    explicit CourtCodeList(Kind kind) : m_kind(kind) {}

    // Reads the kind's file from folder (names compared without case, as on Windows).
    static CourtCodeList load(const QString &folder, Kind kind);
    // A list built in memory (tests, the demo).
    static CourtCodeList fromEntries(Kind kind, const QList<CourtCodeEntry> &entries);

    static QString fileName(Kind kind);
    // The message of a missing list, as the suite has always shown it.
    static QString missingText()
    {
        return QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                              "Arquivos Auxiliares (Tabdef)\r\rInstale a Atualização ");
    }
    static QString missingTitle() { return QStringLiteral("ATENÇÃO"); }

    Kind kind() const { return m_kind; }
    State state() const { return m_state; }
    bool available() const { return m_state == State::Loaded; }
    // Why the list is unavailable, for the user; empty when it is available.
    QString problem() const { return m_problem; }

    // Entries ordered by CODIGO (revenues) or by ELEMENTO and SUB (sub-elements).
    const QList<CourtCodeEntry> &entries() const { return m_entries; }

    // A revenue code is found when its digits equal a CODIGO exactly ("1112.02.00" finds
    // 11120200).
    std::optional<CourtCodeEntry> findRevenue(const QString &code) const;
    // The first revenue, in CODIGO order, whose CODIGO begins with prefix.
    std::optional<CourtCodeEntry> firstRevenueStartingWith(const QString &prefix) const;
    std::optional<CourtCodeEntry> findSubElement(const QString &element, const QString &sub) const;

private:
    static QString key(const QString &element, const QString &code);
    void index();

    Kind m_kind = Kind::Revenues;
    State m_state = State::NotLoaded;
    QString m_problem;
    QList<CourtCodeEntry> m_entries;
    QHash<QString, int> m_index;
};

} // namespace zolt::relationships
