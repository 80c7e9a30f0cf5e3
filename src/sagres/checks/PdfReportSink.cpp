/*
 * Writes one report document to a PDF in the month folder, records its path and then calls the
 * optional callback.
 */
#include "sagres/checks/PdfReportSink.h"

#include "report/FontTextMeasure.h"
#include "report/ReportError.h"
#include "report/ReportLayouter.h"
#include "report/ReportRenderer.h"
#include "sagres/RunPreparation.h"
#include "sagres/checks/CheckReport.h"

#include <QDir>
#include <QGuiApplication>

namespace zolt::sagres {

void PdfReportSink::show(const report::ReportDocument &document, const QString &monthFolder)
{
    // This is checked before anything touches the disk, so a console application throws without
    // creating the folder.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw report::ReportError(QStringLiteral("Relatórios em PDF precisam de uma aplicação "
                                                 "gráfica (plataforma offscreen)."));
    RunPreparation::createFolder(monthFolder);
    const QString path = QDir(monthFolder).filePath(CheckReport::fileName(document.header.title));
    const report::FontTextMeasure measure;
    report::ReportRenderer::writePdf(report::ReportLayouter(measure).layout(document), path,
                                     document.header.title);
    // This is reached only when writePdf returned, so a failed write leaves paths() and the
    // callback untouched.
    m_paths.append(path);
    if (m_written)
        m_written(path);
}

} // namespace zolt::sagres
