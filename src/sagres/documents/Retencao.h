#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

// The amounts withheld in the month from the payments of the year's commitments, per payment
// document and kind of tax.
class Retencao : public Layout
{
public:
    QString title() const override { return QStringLiteral("16. RETENCAO DE EMPENHOS  "); }
    QString name() const override { return QStringLiteral("Retencao"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    QStringList keyColumns() const override
    {
        return {QStringLiteral("NEMPG"), QStringLiteral("UNIDADE")};
    }
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

    // The SQL of a withholding's kind from its revenue code column: '1' service tax,
    // '2' income tax, '5' any other.
    static QString withholdingKindSql(const QString &codre);
};

} // namespace zolt::sagres
