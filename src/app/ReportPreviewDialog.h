#pragma once

#include "report/ReportDocument.h"
#include "report/ReportPage.h"

#include <QPrintPreviewDialog>
#include <functional>

class QPrinter;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// The screen preview of a report, with printing and a "Salvar PDF" button. The pages are laid
// out once, so the preview, the printout and the PDF have the same pages.
class ReportPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    // Asks where to save the PDF; empty when the user gives up.
    using PdfPathAsker = std::function<QString(QWidget *parent)>;

    ReportPreviewDialog(const report::ReportDocument &document, shell::Prompter &prompter,
                        QWidget *parent = nullptr);
    // Pages laid out already (a table report).
    ReportPreviewDialog(report::PagedReport pages, const QString &title, shell::Prompter &prompter,
                        QWidget *parent = nullptr);

    const report::PagedReport &pages() const { return m_pages; }
    void setPdfPathAsker(PdfPathAsker asker) { m_askPdfPath = std::move(asker); }
    // "Salvar PDF": writes the report where the asker says; false when nothing was written.
    bool savePdf();

private:
    void setUp();
    void paintOn(QPrinter *printer);

    report::PagedReport m_pages;
    QString m_title;
    shell::Prompter &m_prompter;
    PdfPathAsker m_askPdfPath;
};

} // namespace zolt::app
