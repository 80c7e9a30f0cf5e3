#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace zolt::sagres {

struct CheckContext;

// UNIDADE_ORCAMENTARIA_DUPLICADA: a budget unit must belong to one entity. The units of the
// budget dotations, of the commitments' previous units and of the payables outstanding at the
// opening are listed with their entity; a unit listed twice (under another entity) is a
// duplicate. When there are any, the message and the two reports are shown.
class DuplicatedUnits
{
public:
    explicit DuplicatedUnits(const CheckContext &context) : m_context(context) {}

    // True when duplicates were found (and shown).
    bool UNIDADE_ORCAMENTARIA_DUPLICADA();

    // The units of listed (ordered by unit) that follow a row of the same code: the
    // duplicated unit codes, each once, in order.
    static QStringList duplicatedCodes(const QList<QVariantMap> &listed);

    // Step 1: distinct (CODLO, NOME, EMPRESA), ordered by unit.
    QList<QVariantMap> listedUnits() const;
    // Step 4: the commitments and dotations of the duplicated units.
    QList<QVariantMap> details(const QStringList &codes) const;
    QList<QVariantMap> dotations(const QStringList &codes) const;

    static QString messageText();

private:
    void showReports(const QList<QVariantMap> &details, const QList<QVariantMap> &dotations) const;

    const CheckContext &m_context;
};

} // namespace zolt::sagres
