#pragma once

#include "annexes/AnnexSelection.h"
#include "app/AnnexPrintCommand.h"

#include <QDialog>

class QCheckBox;

namespace zolt::app {

// "Pagementos Realizados": annex IX for the budget payments, the extra-budget ones or both;
// "&OK" warns about payments not split over their commitments, prints and closes.
class TFAnexoIX : public QDialog
{
    Q_OBJECT
public:
    TFAnexoIX(const AnnexPrintContext &context, const annexes::AnnexSelection &selection,
              shell::Prompter &prompter, QWidget *parent = nullptr);

    static QString captionText(const QString &CodEmp);
    QCheckBox *budget() const { return m_budget; }
    QCheckBox *extraBudget() const { return m_extra; }
    annexes::AnnexSelection chosen() const;

private:
    void print();

    const AnnexPrintContext &m_context;
    annexes::AnnexSelection m_selection;
    shell::Prompter &m_prompter;
    QCheckBox *m_budget = nullptr;
    QCheckBox *m_extra = nullptr;
};

} // namespace zolt::app
