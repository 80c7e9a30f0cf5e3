#pragma once

#include "annexes/Annex.h"

namespace zolt::annexes {

// The annexes the municipality fills in by hand: the court's form with its headings, the
// frame and the signatures, and no lines (III and IV, the pension scheme's debts and credits
// with their instalment table; XIV, the simplified selection processes).
class BlankFormAnnex : public Annex
{
public:
    enum class Form { PensionDebts, PensionCredits, SelectionProcesses };

    explicit BlankFormAnnex(Form form) : m_form(form) {}

    int number() const override;
    QString roman() const override;
    QString title() const override;
    QString publishingTitle() const override;
    report::Orientation orientation() const override;
    QList<report::TableColumn> columns() const override;
    QList<report::TableLine> headings() const override;
    // No statement: the form has no lines whatever the commitments hold.
    AnnexQuery query(const AnnexSelection &) const override { return {}; }
    report::SectionBuilder builder(const AnnexSelection &selection) const override;
    void complete(report::TableReport &report, const AnnexSelection &selection,
                  const AnnexFrame &frame) const override;

private:
    bool pension() const { return m_form != Form::SelectionProcesses; }

    Form m_form;
};

} // namespace zolt::annexes
