/*
 * Turns balanced double entries into rows of CONDIA_TCE through one BulkInserter opened on the
 * demo transaction. entry() checks that the postings balance, advances the entry counter and hands
 * each posting to line(), which maps the entry's or the posting's own JournalDetail onto the
 * table's columns, storing empty texts and zero numbers as nulls. Both sequence counters live in
 * the object, so every entry of a year must go through the same DemoJournal for SEQUENCIA and
 * SEQ_SAGRES to run without gaps or repeats.
 */
#include "demo/DemoJournal.h"

#include "data/DatabaseError.h"

namespace zolt::demo {

namespace {

// An empty text becomes a null DbValue, so unset detail fields are stored as NULL rather than as
// an empty string.
DbValue text(const QString &value)
{
    return value.isEmpty() ? DbValue() : DbValue(value);
}

// Zero stands for unset in JournalDetail's integer fields (anoDoc, numliq, ordpgseq), so it is
// stored as null; a real zero cannot be written through this helper.
DbValue number(int value)
{
    return value == 0 ? DbValue() : DbValue(value);
}

} // namespace

// The column names are positional: line() passes its values in exactly this order, so adding,
// removing or moving a column here needs the same change there.
DemoJournal::DemoJournal(DemoTransaction &transaction)
    : m_inserter(std::make_unique<BulkInserter>(transaction, QStringLiteral("CONDIA_TCE"),
                                                QStringList{QStringLiteral("SEQUENCIA"),
                                                            QStringLiteral("SEQ_SAGRES"),
                                                            QStringLiteral("DATAE"),
                                                            QStringLiteral("BALCO"),
                                                            QStringLiteral("CREDI"),
                                                            QStringLiteral("DEBIT"),
                                                            QStringLiteral("IE"),
                                                            QStringLiteral("ESTORNO"),
                                                            QStringLiteral("EVENTO"),
                                                            QStringLiteral("CHAVE"),
                                                            QStringLiteral("CODLO"),
                                                            QStringLiteral("UG"),
                                                            QStringLiteral("DISCRI"),
                                                            QStringLiteral("FONGRUPO"),
                                                            QStringLiteral("BANCO"),
                                                            QStringLiteral("AGENCIA"),
                                                            QStringLiteral("DVAGENCIA"),
                                                            QStringLiteral("CONTA_XML"),
                                                            QStringLiteral("DVCONTA_XML"),
                                                            QStringLiteral("CONTA_TIPO"),
                                                            QStringLiteral("FORN_IDENT"),
                                                            QStringLiteral("CODRE"),
                                                            QStringLiteral("CDCATEC"),
                                                            QStringLiteral("UO"),
                                                            QStringLiteral("CDFUNCAO"),
                                                            QStringLiteral("CDSUBFUNCAO"),
                                                            QStringLiteral("CDPROGRAMA"),
                                                            QStringLiteral("CDPROJATIV"),
                                                            QStringLiteral("NUMEROATO"),
                                                            QStringLiteral("DECRETO_TIPOALT"),
                                                            QStringLiteral("NDOC"),
                                                            QStringLiteral("ANO_DOC"),
                                                            QStringLiteral("NDOC_TIPO"),
                                                            QStringLiteral("DATA_XML"),
                                                            QStringLiteral("DTREF"),
                                                            QStringLiteral("NUMLIQ"),
                                                            QStringLiteral("ORDPGSEQ"),
                                                            QStringLiteral("VINGRUPO"),
                                                            QStringLiteral("VINCODIGO"),
                                                            QStringLiteral("ORGAORECEBEDOR"),
                                                            QStringLiteral("ORGAOCONCESSOR")}))
{
}

void DemoJournal::entry(const QDate &date, int ie, const QString &history,
                        const JournalDetail &detail, const QList<Posting> &postings)
{
    // Both totals are summed over all postings before anything is written, so a refused entry
    // leaves no line behind and does not advance the counters.
    qint64 debits = 0;
    qint64 credits = 0;
    for (const Posting &posting : postings) {
        debits += posting.debit;
        credits += posting.credit;
    }
    // This also refuses an entry with no postings or only zero amounts, whose totals are both 0.
    // Example: a 500 debit against credits of 300 and 200 passes; a 500 debit against a 300 credit
    // throws.
    if (debits != credits || debits == 0)
        throw data::DatabaseError(
            QStringLiteral("Lançamento desequilibrado na demonstração: %1").arg(history));
    // Each entry gets one SEQ_SAGRES and each line one SEQUENCIA. A first entry of two postings
    // gets SEQ_SAGRES 1 with SEQUENCIA 1 and 2; a following entry of six postings gets SEQ_SAGRES
    // 2 with SEQUENCIA 3 to 8.
    ++m_seqSagres;
    ++m_entries;
    for (const Posting &posting : postings)
        line(date, ie, history, posting.detail ? *posting.detail : detail, posting);
}

void DemoJournal::line(const QDate &date, int ie, const QString &history, const JournalDetail &d,
                       const Posting &posting)
{
    // Sequence numbers start at 1 because the counter is pre-incremented. The column order puts
    // CREDI before DEBIT, so the credit comes first here. ESTORNO is always "N", and the history
    // is cut to 180 characters for DISCRI.
    m_inserter->insert({++m_sequencia,
                        m_seqSagres,
                        date,
                        posting.balco,
                        Money{posting.credit},
                        Money{posting.debit},
                        ie,
                        "N",
                        text(d.evento),
                        text(d.chave),
                        text(d.codlo),
                        d.ug,
                        history.left(180),
                        text(d.fongrupo),
                        text(d.banco),
                        text(d.agencia),
                        text(d.dvagencia),
                        text(d.contaXml),
                        text(d.dvconta),
                        text(d.contaTipo),
                        text(d.fornIdent),
                        text(d.codre),
                        text(d.cdcatec),
                        text(d.codlo),
                        text(d.funcao),
                        text(d.subfuncao),
                        text(d.programa),
                        text(d.projativ),
                        text(d.numeroAto),
                        text(d.decretoTipoAlt),
                        text(d.ndoc),
                        number(d.anoDoc),
                        text(d.ndocTipo),
                        d.dataXml,
                        d.dtref,
                        number(d.numliq),
                        number(d.ordpgseq),
                        text(d.vingrupo),
                        text(d.vincodigo),
                        text(d.orgaoRecebedor),
                        text(d.orgaoConcessor)});
}

} // namespace zolt::demo
