#pragma once

#include "sagres/Layout.h"

#include <QSet>

namespace zolt::sagres {

class SendMarks;

// The suppliers the court has not received yet this year. Every supplier of the month is
// checked; only those not recorded under another month are written, and the run records them
// under this month once it is complete. The first delivery of a year made after January sends
// and records them under its own month: recorded under January unsent, the court would never
// receive them.
class Fornecedores : public Layout
{
public:
    explicit Fornecedores(SendMarks &marks) : m_marks(marks) {}

    QString title() const override { return QStringLiteral("10. FORNECEDORES"); }
    QString name() const override { return QStringLiteral("Fornecedor"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void noRecords(LayoutScope &scope) override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    QStringList keyColumns() const override
    {
        return {QStringLiteral("CODIF"), QStringLiteral("INSMF")};
    }
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

private:
    void prepare(LayoutScope &scope);

    SendMarks &m_marks;
    bool m_prepared = false;
    QSet<QString> m_sent; // recorded under another month
};

} // namespace zolt::sagres
