#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

class SendMarks;
struct ConciliacaoItem;

// The bank reconciliation of the month: each account's balance and its open items. The items
// are numbered after the last number recorded, and recorded by the run once it is complete.
class ConciliacaoBancaria : public Layout
{
public:
    explicit ConciliacaoBancaria(SendMarks &marks) : m_marks(marks) {}

    QString title() const override { return QStringLiteral("7. CONCILIACAOBANCARIA"); }
    QString name() const override { return QStringLiteral("ConciliacaoBancaria"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void noRecords(LayoutScope &scope) override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    QStringList keyColumns() const override { return {QStringLiteral("CONTA")}; }
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

private:
    void prepare(LayoutScope &scope);
    // valorConciliado before it is cut to its 16 characters.
    static QString amount(const ConciliacaoItem &item);

    SendMarks &m_marks;
    bool m_prepared = false;
    double m_lastId = 0;
};

} // namespace zolt::sagres
