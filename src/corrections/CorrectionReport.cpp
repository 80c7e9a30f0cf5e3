/*
 * Accumulates row counts per kind and the list of items left uncorrected, then renders them as
 * text. Counts live in m_counts in insertion order and are found by a linear search on kind, so
 * the report lines follow the order in which each kind was first registered.
 */
#include "corrections/CorrectionReport.h"

namespace zolt::corrections {

CorrectionReport::Count &CorrectionReport::count(const QString &kind)
{
    for (Count &c : m_counts) {
        if (c.kind == kind)
            return c;
    }
    // An unknown kind is appended with zeroes. The returned reference is used at once, before any
    // other append could move the element.
    m_counts.append(Count{kind, 0, 0});
    return m_counts.last();
}

void CorrectionReport::addUpdated(const QString &kind, int rows)
{
    count(kind).updated += rows;
}

void CorrectionReport::addDeleted(const QString &kind, int rows)
{
    count(kind).deleted += rows;
}

// A missing kind yields 0 without being created; deleted() does the same.
int CorrectionReport::updated(const QString &kind) const
{
    for (const Count &c : m_counts) {
        if (c.kind == kind)
            return c.updated;
    }
    return 0;
}

int CorrectionReport::deleted(const QString &kind) const
{
    for (const Count &c : m_counts) {
        if (c.kind == kind)
            return c.deleted;
    }
    return 0;
}

// Also true when no kind was ever registered.
bool CorrectionReport::changedNothing() const
{
    for (const Count &c : m_counts) {
        if (c.updated > 0 || c.deleted > 0)
            return false;
    }
    return true;
}

QString CorrectionReport::text() const
{
    QStringList lines;
    for (const Count &c : m_counts) {
        lines << QStringLiteral("%1: %2 linha(s) alterada(s), %3 linha(s) excluída(s)")
                     .arg(c.kind)
                     .arg(c.updated)
                     .arg(c.deleted);
    }
    if (!m_notCorrected.isEmpty()) {
        lines << QStringLiteral("Não corrigidos:");
        for (const QString &what : m_notCorrected)
            lines << QStringLiteral("  ") + what;
    }
    // One count line per kind, then the "Não corrigidos:" block indented by two spaces, joined
    // with CRLF.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace zolt::corrections
