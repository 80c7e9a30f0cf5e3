#pragma once

#include "sagres/Period.h"
#include "sagres/documents/EntryItemSource.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace zolt::pcasp {
class IPCASP;
}

namespace zolt::sagres {

class CodeTable;
class ContaCorrenteItems;
class DiagnosticTrace;
class DocumentWriter;
class LayoutRunner;

// The accounting-entries document, LancamentosContabeis.xml: the month's entries of the
// court journal with one item per account and account detail they touch. Each entry's kinds
// are written by the account-detail layouts in the text order of their kind codes.
class LancamentosContabeis
{
public:
    static QString documentName() { return QStringLiteral("LancamentosContabeis"); }
    static QString fileName() { return QStringLiteral("LancamentosContabeis.xml"); }

    // engine: the accounting-plan engine whose fragments build the account-detail statements;
    // resourceSources: the court's resource sources (not loaded: sources are not checked).
    LancamentosContabeis(LayoutRunner &runner, const pcasp::IPCASP *engine,
                         const CodeTable &resourceSources, DiagnosticTrace &trace,
                         EntryStrategy strategy = EntryStrategy::Set);

    // Builds the document into the month's folder; with no entry in the period no file is
    // written. A failure or "Cancelar" leaves no file and travels on to the caller.
    void Gera_LancamentosContabeis();

    // The entry-type condition of the month: closing entries in 13 and 14, the others before.
    static QString entryTypeFilter(const Period &period);

private:
    struct Entry
    {
        int sequencia = 0;
        QString tipoLanc;
        QDate date;
        QString tipo;
        QString unit;
    };

    std::unique_ptr<RowCursor> openHistories();
    std::unique_ptr<RowCursor> openNonZeroEntries();
    std::unique_ptr<RowCursor> openEntries();
    void loadHistories(RowCursor &rows);
    void loadNonZeroEntries(RowCursor &rows);
    void loadEntries(RowCursor &rows); // and the kinds of each entry number
    QList<std::pair<int, QString>> kindsInOrderOfUse() const;
    // The court's kind codes, "(0)" to "(21)", in their text order: the order an entry's
    // kinds are written in.
    static const QStringList &kindCodes();
    static int kindNumber(const QString &code);
    void writeDocument();
    void writeEntry(const Entry &entry, DocumentWriter &doc, EntryItemSource &items,
                    ContaCorrenteItems &writer);
    QString history(int sequencia) const;
    void reportProgress(int done);

    LayoutRunner &m_runner;
    const pcasp::IPCASP *m_engine;
    const CodeTable &m_sources;
    DiagnosticTrace &m_trace;
    EntryStrategy m_strategy;

    QHash<int, QString> m_histories;
    QSet<int> m_nonZero;
    QList<Entry> m_entries;
    QHash<int, quint32> m_kinds;     // the kinds of each entry number, one bit per kind number
    QHash<QString, QString> m_units; // unit -> its code in the document
    int m_historyOf = -1;            // the entry number whose history is m_history
    QString m_history;
    int m_done = 0;
    bool m_errors = false;
};

} // namespace zolt::sagres
