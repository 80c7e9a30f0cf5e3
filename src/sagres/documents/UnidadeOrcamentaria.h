#pragma once

#include "sagres/Layout.h"

namespace zolt::sagres {

class CutValues;

// Budget units of the year, of carried-over commitments and of open payables, with their
// manager (exercise years up to 2014).
class UnidadeOrcamentaria : public Layout
{
public:
    QString title() const override { return QStringLiteral("2. UNIDADE ORCAMENTARIA"); }
    QString name() const override { return QStringLiteral("UnidadeOrcamentaria"); }
    std::optional<LayoutQuery> query(const RunContext &run) const override;
    void check(const QSqlRecord &record, LayoutScope &scope) override;
    void write(const QSqlRecord &record, DocumentWriter &doc, const RunContext &run) override;

protected:
    static constexpr int kSeq = 2;
    // The checks both forms share: an empty code, a unit missing from this year's register.
    // Returns true when the unit exists.
    static bool checkUnitExists(const QSqlRecord &record, LayoutScope &scope);
    static void error(LayoutScope &scope, const QSqlRecord &record, const QString &message,
                      const QString &where);
    // nomeUnidOrcamentaria: the name cleaned and cut to the court's 50 characters.
    static QString unitName(const QSqlRecord &record, CutValues *cut = nullptr);
    // Logs a name the court receives cut.
    static void checkNameFits(const QSqlRecord &record, LayoutScope &scope);
};

} // namespace zolt::sagres
