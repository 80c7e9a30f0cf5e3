/*
 * Checks that each carried-over payable's opening entry in the journal matches a commitment with
 * the same entity, year, number and unit. readCommitments and readOpeningEntries pull the two
 * lists, unmatched compares them through a set of joined keys, and passes succeeds when nothing is
 * left over.
 */
#include "sagres/checks/VerificaRP.h"

#include "sagres/SuiteLookup.h"

#include <QSet>

namespace zolt::sagres {

namespace {

QString key(int entity, int year, const QString &number, const QString &unit)
{
    // Fields are joined with a separator so that number "12" with unit "3" and number "1" with
    // unit "23" do not collide.
    return QString::number(entity) + QLatin1Char('\x1f') + QString::number(year) +
           QLatin1Char('\x1f') + number + QLatin1Char('\x1f') + unit;
}

} // namespace

QList<VerificaRP::Commitment> VerificaRP::readCommitments(const SuiteLookup &lookup)
{
    QList<Commitment> commitments;
    for (const QVariantMap &r : lookup.rows(QStringLiteral(
             "SELECT DISTINCT D.EMPRESA, A.CODLO_ANT, A.ANO_RESTO, A.NEMPG FROM DESPES A INNER "
             "JOIN DESDIS D ON D.FICHA = A.FICHA WHERE (D.BALCO LIKE '3211%') ORDER BY "
             "D.EMPRESA, A.ANO_RESTO, A.NEMPG"))) {
        commitments << Commitment{r.value("EMPRESA").toInt(), r.value("CODLO_ANT").toString(),
                                  r.value("ANO_RESTO").toInt(), r.value("NEMPG").toString()};
    }
    return commitments;
}

QList<VerificaRP::OpeningEntry> VerificaRP::readOpeningEntries(const SuiteLookup &lookup)
{
    QList<OpeningEntry> entries;
    for (const QVariantMap &r : lookup.rows(QStringLiteral(
             "SELECT DISTINCT UG, CODLO, ANO_DOC, NDOC FROM CONDIA_TCE WHERE CODLO IS NOT NULL "
             "AND IE = 1 AND (BALCO LIKE '53%' OR BALCO LIKE '63%') ORDER BY UG, ANO_DOC, "
             "NDOC"))) {
        entries << OpeningEntry{r.value("UG").toInt(), r.value("CODLO").toString(),
                                r.value("ANO_DOC").toInt(), r.value("NDOC").toString()};
    }
    return entries;
}

QList<VerificaRP::OpeningEntry> VerificaRP::unmatched(const QList<Commitment> &commitments,
                                                      const QList<OpeningEntry> &entries)
{
    QSet<QString> known;
    for (const Commitment &c : commitments)
        known.insert(key(c.EMPRESA, c.ANO_RESTO, c.NEMPG, c.CODLO_ANT));
    QList<OpeningEntry> result;
    for (const OpeningEntry &e : entries) {
        // With no commitments at all, every entry is returned; with no entries, the result is
        // empty and the check passes.
        if (!known.contains(key(e.UG, e.ANO_DOC, e.NDOC, e.CODLO)))
            result << e;
    }
    return result;
}

bool VerificaRP::passes(const SuiteLookup &lookup)
{
    return unmatched(readCommitments(lookup), readOpeningEntries(lookup)).isEmpty();
}

} // namespace zolt::sagres
