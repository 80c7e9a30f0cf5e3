#pragma once

#include "demo/BulkInserter.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace zolt::demo {

// The columns of a court journal line beyond account and amount: who, which unit, source,
// bank account, creditor, revenue, allocation, document. Every line of an entry carries the
// details its account's kind reads; empty texts are stored as null.
struct JournalDetail
{
    int ug = 0;
    QString evento, chave, codlo, fongrupo;
    QString banco, agencia, dvagencia, contaXml, dvconta, contaTipo;
    QString fornIdent, codre, cdcatec;
    QString funcao, subfuncao, programa, projativ;
    QString numeroAto, decretoTipoAlt;
    QString ndoc, ndocTipo;
    int anoDoc = 0;
    QDate dataXml, dtref;
    int numliq = 0, ordpgseq = 0;
    QString vingrupo, vincodigo, orgaoRecebedor, orgaoConcessor;
};

struct Posting
{
    QString balco;
    qint64 debit = 0;                      // cents
    qint64 credit = 0;                     // cents
    const JournalDetail *detail = nullptr; // the entry's detail when null
};

// Writes entries of the court journal CONDIA_TCE: each entry gets the next SEQ_SAGRES and its
// lines the next SEQUENCIA. An entry whose debits and credits differ is a programming error
// of the demo and is refused.
class DemoJournal
{
public:
    explicit DemoJournal(DemoTransaction &transaction);

    void entry(const QDate &date, int ie, const QString &history, const JournalDetail &detail,
               const QList<Posting> &postings);

    qint64 lines() const { return m_inserter->count(); }
    qint64 entries() const { return m_entries; }

private:
    void line(const QDate &date, int ie, const QString &history, const JournalDetail &d,
              const Posting &posting);

    std::unique_ptr<BulkInserter> m_inserter;
    int m_sequencia = 0;
    int m_seqSagres = 0;
    qint64 m_entries = 0;
};

} // namespace zolt::demo
