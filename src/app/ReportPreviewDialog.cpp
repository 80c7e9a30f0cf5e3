/*
 * Shows a report as a print preview whose pages are fixed when the dialog is built: they are
 * either laid out here from a document or handed in already laid out. Both constructors end in
 * setUp. It sets the printer's page layout from the pages' orientation, installs the default PDF
 * path question, and connects the preview's paint request and an extra toolbar button through
 * ErrorBoundary guards. paintOn and savePdf both read the same m_pages, so the preview, the
 * printout and the PDF come from one layout.
 */
#include "app/ReportPreviewDialog.h"

#include "app/ErrorBoundary.h"
#include "report/FontTextMeasure.h"
#include "report/ReportError.h"
#include "report/ReportLayouter.h"
#include "report/ReportRenderer.h"
#include "shell/Prompter.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>

namespace zolt::app {

ReportPreviewDialog::ReportPreviewDialog(const report::ReportDocument &document,
                                         shell::Prompter &prompter, QWidget *parent)
    : QPrintPreviewDialog(parent), m_title(document.header.title), m_prompter(prompter)
{
    // The measure is needed only while laying out; only the resulting pages are kept.
    const report::FontTextMeasure measure;
    m_pages = report::ReportLayouter(measure).layout(document);
    setUp();
}

ReportPreviewDialog::ReportPreviewDialog(report::PagedReport pages, const QString &title,
                                         shell::Prompter &prompter, QWidget *parent)
    : QPrintPreviewDialog(parent), m_pages(std::move(pages)), m_title(title), m_prompter(prompter)
{
    setUp();
}

void ReportPreviewDialog::setUp()
{
    setWindowTitle(m_title);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Full-page mode puts the painter's origin at the paper's corner, so the renderer's positions
    // are measured from the paper edge.
    printer()->setFullPage(true);
    printer()->setPageLayout(report::ReportRenderer::pageLayout(m_pages.orientation));
    // This default can be replaced through setPdfPathAsker. The suggested name is the title plus
    // ".pdf", so a title "Balancete" suggests "Balancete.pdf".
    m_askPdfPath = [this](QWidget *owner) {
        return QFileDialog::getSaveFileName(owner, QStringLiteral("Salvar PDF"),
                                            m_title + QStringLiteral(".pdf"),
                                            QStringLiteral("PDF (*.pdf)"));
    };
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            ErrorBoundary::guard(this, &ReportPreviewDialog::paintOn));
    // The toolbar is looked up among the dialog's children. If none is found, no PDF button is
    // added, though savePdf can still be called directly.
    if (auto *toolBar = findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(QStringLiteral("Salvar PDF"), this,
                           ErrorBoundary::guard([this] { savePdf(); }));
    }
}

void ReportPreviewDialog::paintOn(QPrinter *target)
{
    // The settings are applied again on the printer handed over by the request, so each paint uses
    // the report's orientation and full-page mode whatever that printer was set to.
    target->setFullPage(true);
    target->setPageLayout(report::ReportRenderer::pageLayout(m_pages.orientation));
    QPainter painter(target);
    report::ReportRenderer::paint(m_pages, *target, painter);
}

bool ReportPreviewDialog::savePdf()
{
    // A missing asker counts as giving up, just like an empty path.
    const QString path = m_askPdfPath ? m_askPdfPath(this) : QString();
    if (path.isEmpty())
        return false;
    // Only ReportError is caught and shown to the user. Any other exception leaves savePdf, and
    // for the toolbar button it reaches the ErrorBoundary guard.
    try {
        report::ReportRenderer::writePdf(m_pages, path, m_title);
    } catch (const report::ReportError &error) {
        m_prompter.message(error.message(), QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    return true;
}

} // namespace zolt::app
