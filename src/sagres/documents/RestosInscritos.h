#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

class CourtTables;

// Payables carried over to the next year (restos a pagar): declared in December for the
// year's commitments still unpaid, and in January for the open balance of earlier years.
// Other months send none.
class RestosInscritos : public Layout
{
public:
    explicit RestosInscritos(const CourtTables &tables) : m_tables(tables) {}

    QString title() const override { return QStringLiteral("17. RESTOS INSCRITOS "); }
    QString name() const override { return QStringLiteral("RestosApagar"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    QStringList keyColumns() const override
    {
        return {QStringLiteral("NEMPG"), QStringLiteral("EMPRESA")};
    }
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

private:
    // What check() works out for write(): the runner calls both for each record in turn.
    struct Values
    {
        QString authorizer;
        QString processNumber;
        QString processYear;
        int modality = 9;
        QString creditor;
        QString subElement;
        QString description;
    };

    void checkCodes(const QSqlRecord &record, LayoutScope &scope, const QString &nature);

    const CourtTables &m_tables;
    Values m_values;
};

} // namespace zolt::sagres
