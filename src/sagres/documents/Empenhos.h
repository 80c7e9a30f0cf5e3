#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

class CourtTables;

// The commitments issued in the month, with their authorizer, creditor and bidding process.
class Empenhos : public Layout
{
public:
    explicit Empenhos(const CourtTables &tables) : m_tables(tables) {}

    QString title() const override { return QStringLiteral("15. EMPENHOS "); }
    QString name() const override { return QStringLiteral("Empenho"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    QStringList keyColumns() const override
    {
        return {QStringLiteral("NEMPG"), QStringLiteral("EMPRESA")};
    }
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

    // Why the query failed, when two authorizer terms of one unit with different CPFs cover
    // a commitment of the month; empty when that is not the reason.
    static QString overlappingTerms(QueryRunner &queries, const RunContext &run);

private:
    // What check() works out for write(): the runner calls both for each record in turn.
    struct Values
    {
        QString processNumber;
        QString processYear;
        int modality = 9;
        QString creditor;
        QString subElement;
        QString description;
    };

    const CourtTables &m_tables;
    Values m_values;
};

} // namespace zolt::sagres
