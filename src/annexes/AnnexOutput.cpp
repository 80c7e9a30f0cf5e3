/*
 * Turns an annex and a selection into the path of its PDF copy and writes the laid-out pages
 * there. portalFolder and fileName only compose strings. writePdf creates the folder first. It
 * turns both a folder that cannot be created and a renderer ReportError into AnnexError, so
 * callers have a single error type to catch.
 */
#include "annexes/AnnexOutput.h"

#include "annexes/AnnexError.h"
#include "report/ReportError.h"
#include "report/ReportRenderer.h"

#include <QDir>
#include <QFileInfo>

namespace zolt::annexes {

QString AnnexOutput::portalFolder(const QString &apFolder, const QString &year)
{
    // Keeps a trailing slash: apFolder "/dados/AP" gives "/dados/AP/PORTAL/<year>/".
    return QDir(apFolder).filePath(QStringLiteral("PORTAL/") + year) + QLatin1Char('/');
}

QString AnnexOutput::fileName(const Annex &annex, const AnnexSelection &selection)
{
    QString name = QStringLiteral("TCEPI_ANX") + annex.numberText() + QLatin1Char('_') +
                   selection.period.monthText();
    // The entity suffix is left out for "00", so the consolidated copy keeps the short name.
    if (!selection.consolidated())
        name += QStringLiteral("_E") + selection.CodEmp;
    // The link suffix is added only when the annex uses links and a filter is set; an empty group
    // with code "001" gives "_V.001".
    if (annex.usesLink() && selection.linkFiltered()) {
        name += QStringLiteral("_V") + selection.linkGroup;
        if (!selection.linkCode.isEmpty())
            name += QLatin1Char('.') + selection.linkCode;
    }
    // Only digits, letters and dots reach the name, whatever was typed in the link boxes.
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'.')
            c = u'-';
    // After the loop, any character other than a letter, a digit, '_' or '.' has become '-', so a
    // typed group "1/2" yields "_V1-2".
    return name + QStringLiteral(".PDF");
}

void AnnexOutput::writePdf(const report::PagedReport &pages, const QString &path,
                           const QString &title)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so a failure here means it could not be
    // created.
    if (!QDir().mkpath(folder))
        throw AnnexError(QStringLiteral("Não foi possível criar a pasta \"%1\" para a cópia em "
                                        "PDF do anexo: verifique a pasta AP e a permissão de "
                                        "gravação.")
                             .arg(QDir::toNativeSeparators(folder)));
    try {
        report::ReportRenderer::writePdf(pages, path, title);
    } catch (const report::ReportError &error) {
        // Only the message is kept; the ReportError itself is not passed on.
        throw AnnexError(error.message());
    }
}

} // namespace zolt::annexes
