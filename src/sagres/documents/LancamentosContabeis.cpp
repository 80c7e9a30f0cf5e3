#include "sagres/documents/LancamentosContabeis.h"

#include "sagres/DocumentContentError.h"
#include "sagres/DocumentWriter.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationError.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SilentAbort.h"
#include "sagres/StatusList.h"
#include "sagres/documents/ContaCorrenteItems.h"
#include "sagres/documents/ContaCorrenteLayout.h"
#include "sagres/documents/PrestacaoContas.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/RevenueRelation.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace zolt::sagres {

namespace {

const QString kEntryElement = QStringLiteral("LancamentoContabil");
const QString kItemElement = QStringLiteral("LancamentoContabilItem");

QString dateRange(const RunContext &run, const QString &alias)
{
    return QStringLiteral("(%1.DATAE >= %2 AND %1.DATAE <= %3)")
        .arg(alias, run.period.sqlDateFrom(), run.period.sqlDateTo());
}

} // namespace

LancamentosContabeis::LancamentosContabeis(LayoutRunner &runner, const pcasp::IPCASP *engine,
                                           const CodeTable &resourceSources, DiagnosticTrace &trace,
                                           EntryStrategy strategy)
    : m_runner(runner), m_engine(engine), m_sources(resourceSources), m_trace(trace),
      m_strategy(strategy)
{
}

QString LancamentosContabeis::entryTypeFilter(const Period &period)
{
    if (period.month() == 13)
        return QStringLiteral(" AND (A.IE IN(32,33)) ");
    if (period.month() == 14)
        return QStringLiteral(" AND (A.IE = 34) ");
    // The months' types are nearly the whole year's journal: reading the type's index for them
    // would cost more than it narrows, so the condition is written so the engine does not.
    return QStringLiteral(" AND (A.IE + 0 < 32) ");
}

void LancamentosContabeis::Gera_LancamentosContabeis()
{
    const QString document = documentName();
    StatusList &status = m_runner.status();
    RunMonitor &monitor = m_runner.monitor();
    m_errors = false;
    m_done = 0;
    m_historyOf = -1;
    m_units.clear();
    status.ESCREVE_ESTATUS_XML(kEntryElement, document, StatusState::Filling, 0);
    monitor.layoutTitle(QStringLiteral("LANCAMENTO CONTABIL"));
    // The entries' line is closed at once with the count the progress still shows.
    status.ESCREVE_ESTATUS_XML(kEntryElement, document, StatusState::Correct,
                               m_runner.recordsShown());
    status.ESCREVE_ESTATUS_XML(kItemElement, document, StatusState::Filling, 0);
    monitor.layoutTitle(QStringLiteral("LANCAMENTO CONTABIL ITEM"));

    {
        // The three month-wide statements are handed over together: with a runner that reads
        // ahead, the engine runs the later ones while the rows of the first are taken in.
        const std::unique_ptr<RowCursor> entries = openEntries();
        const std::unique_ptr<RowCursor> nonZero = openNonZeroEntries();
        const std::unique_ptr<RowCursor> histories = openHistories();
        loadEntries(*entries);
        loadNonZeroEntries(*nonZero);
        loadHistories(*histories);
    }
    StatusState state = StatusState::NothingFound;
    if (!m_entries.isEmpty()) {
        writeDocument();
        state = StatusState::Correct;
    }

    monitor.layoutDone();
    if (m_errors)
        state = StatusState::WithErrors;
    status.ESCREVE_ESTATUS_XML(kItemElement, document, state, m_done);
    m_runner.pollCancel();
}

// Step 2: one history per entry, the first the statement gives.
std::unique_ptr<RowCursor> LancamentosContabeis::openHistories()
{
    const RunContext &run = m_runner.context();
    return m_runner.queries().openAhead(
        LayoutQuery{QStringLiteral("SELECT DISTINCT D.SEQ_SAGRES, D.DISCRI FROM CONDIA_TCE D WHERE "
                                   "D.SEQ_SAGRES IS NOT NULL AND ") +
                        dateRange(run, QStringLiteral("D")) +
                        run.entities.conditionFor(QStringLiteral("D.UG")) +
                        QStringLiteral(" ORDER BY D.SEQ_SAGRES"),
                    {}});
}

void LancamentosContabeis::loadHistories(RowCursor &rows)
{
    m_histories.clear();
    QSqlRecord r;
    while (rows.next(r)) {
        const int seq = r.value(0).toInt();
        if (!m_histories.contains(seq))
            m_histories.insert(seq, r.value(1).toString());
    }
}

// Step 3: the entries with an account whose net amount is not zero at two decimals; the
// cash accounts count as one account per entity.
//
// The month-wide statements write their text literals in the journal's character set: over
// the UTF-8 connection a bare literal is UTF-8, and the engine converted every line's text to
// it to compare or join them.
std::unique_ptr<RowCursor> LancamentosContabeis::openNonZeroEntries()
{
    const RunContext &run = m_runner.context();
    // Only the entry numbers leave the engine, each once: the groups' dates, accounts and
    // amounts were read and converted for every group only to be thrown away, and so was every
    // group after the first of its number.
    return m_runner.queries().openAhead(LayoutQuery{
        QStringLiteral(
            "SELECT DISTINCT N.SEQ_SAGRES FROM (SELECT A.SEQ_SAGRES, A.DATAE, CASE WHEN A.BALCO "
            "LIKE "
            "_WIN1252 '111110100%' THEN _WIN1252 '11111' || "
            "SUBSTRING(CAST(100 - CAST(SUBSTRING(LPAD(E.CODAUDESP,6,_WIN1252 '0') FROM 5 FOR 2) AS "
            "INTEGER) AS VARCHAR(10)) FROM 1 FOR 2) || _WIN1252 '0000000000000' ELSE A.BALCO END "
            "AS "
            "BALCO, SUM(A.CREDI-A.DEBIT) AS VALOR FROM CONDIA_TCE A INNER JOIN TABEMPRESA E ON "
            "E.EMPRESA = A.UG WHERE ") +
            dateRange(run, QStringLiteral("A")) + QStringLiteral(" AND A.SEQ_SAGRES IS NOT NULL") +
            run.entities.conditionFor(QStringLiteral("A.UG")) +
            QStringLiteral(
                " GROUP BY 1,2,3 HAVING CAST(SUM(A.CREDI-A.DEBIT) AS NUMERIC(14,2)) <> 0) N"),
        {}});
}

void LancamentosContabeis::loadNonZeroEntries(RowCursor &rows)
{
    m_nonZero.clear();
    QSqlRecord r;
    while (rows.next(r))
        m_nonZero.insert(r.value(0).toInt());
}

// Steps 5 and 6 in one read of the month's lines: one row per entry number, reversal flag,
// movement type and unit, in the engine's order of those columns, with the court's kind codes
// found on its lines as one bit each (the kind's number). The kinds of a number are those of
// all its rows. Any other kind code writes no item and is left out.
std::unique_ptr<RowCursor> LancamentosContabeis::openEntries()
{
    const RunContext &run = m_runner.context();
    QString bits = QStringLiteral(
        "CASE CASE WHEN P.ESPECIFIC IS NULL OR P.ESPECIFIC = _WIN1252 '' THEN _WIN1252 '(0)' ELSE "
        "TRIM(SUBSTRING(P.ESPECIFIC FROM 1 FOR 4)) END");
    for (const QString &code : kindCodes())
        bits += QStringLiteral(" WHEN _WIN1252 '%1' THEN %2").arg(code).arg(1u << kindNumber(code));
    bits += QStringLiteral(" ELSE 0 END");
    return m_runner.queries().openAhead(LayoutQuery{
        QStringLiteral(
            "SELECT A.SEQ_SAGRES, CASE WHEN A.ESTORNO = _WIN1252 'S' THEN _WIN1252 '2' ELSE "
            "_WIN1252 '1' END AS "
            "\"TIPOLANC\", A.DATAE, CASE WHEN A.IE < 4 THEN _WIN1252 '1' WHEN A.IE >= 4 AND A.IE < "
            "32 "
            "THEN _WIN1252 '2' WHEN A.IE >= 32 AND A.IE < 34 THEN _WIN1252 '3' WHEN A.IE = 34 THEN "
            "_WIN1252 '4' ELSE _WIN1252 '0' END "
            "AS \"TIPO\", CASE WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN (_WIN1252 '5',_WIN1252 '6') "
            "THEN "
            "COALESCE(A.CODLO, E.CODLO_TCE) ELSE E.CODLO_TCE END AS \"CODLO_TCE\", SUM(DISTINCT ") +
            bits +
            QStringLiteral(") AS KINDS FROM CONDIA_TCE A INNER JOIN CONPLA_TCE P ON P.BALCO = "
                           "A.BALCO INNER JOIN TABEMPRESA E ON E.EMPRESA = A.UG WHERE ") +
            dateRange(run, QStringLiteral("A")) +
            QStringLiteral(" AND A.BALCO IS NOT NULL AND A.SEQ_SAGRES IS NOT NULL") +
            entryTypeFilter(run.period) + run.entities.conditionFor(QStringLiteral("E.EMPRESA")) +
            QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY A.SEQ_SAGRES"),
        {}});
}

void LancamentosContabeis::loadEntries(RowCursor &rows)
{
    m_entries.clear();
    m_kinds.clear();
    QSqlRecord r;
    while (rows.next(r)) {
        const int seq = r.value(0).toInt();
        m_entries.append(Entry{seq, fields::text(r, 1), r.value(2).toDate(), fields::text(r, 3),
                               fields::text(r, 4)});
        m_kinds[seq] |= r.value(5).toUInt();
    }
}

const QStringList &LancamentosContabeis::kindCodes()
{
    static const QStringList codes = [] {
        QStringList list{QStringLiteral("(0)")};
        for (const ContaCorrenteLayout &layout : ContaCorrenteLayout::all())
            list << QStringLiteral("(%1)").arg(layout.kind);
        list.removeDuplicates();
        std::sort(list.begin(), list.end());
        return list;
    }();
    return codes;
}

int LancamentosContabeis::kindNumber(const QString &code)
{
    return QStringView(code).mid(1, code.size() - 2).toInt();
}

void LancamentosContabeis::writeDocument()
{
    RunContext &run = m_runner.context();
    if (!m_engine) {
        throw GenerationError(QStringLiteral(
            "O plano de contas não está disponível: as contas correntes dos lançamentos não "
            "podem ser geradas."));
    }
    DocumentWriter doc(QDir(run.CaminhoTXT).filePath(fileName()), run.namespaceBase);
    doc.beginRoot(QStringLiteral("lan:LancamentosContabeis"),
                  QStringLiteral("LancamentosContabeis"),
                  {{QStringLiteral("cc"), QStringLiteral("contasCorrentes")},
                   {QStringLiteral("gen"), QStringLiteral("genericos")},
                   {QStringLiteral("tab"), QStringLiteral("tabelasInternas")},
                   {QStringLiteral("aux"), QStringLiteral("cadastrosAuxiliares")}});
    PrestacaoContas::write(doc, run, QStringLiteral("aux"));

    RevenueRelation revenues(m_runner.queries());
    ContaCorrenteItems writer(run, m_runner.errorLog(), m_trace, m_sources, revenues);
    const std::unique_ptr<EntryItemSource> items =
        EntryItemSource::create(m_strategy, m_runner.queries(), *m_engine,
                                m_entries.first().sequencia, m_entries.last().sequencia);
    items->expect(kindsInOrderOfUse());

    RunMonitor &monitor = m_runner.monitor();
    monitor.recordsStarted(static_cast<int>(m_entries.size()));
    QElapsedTimer sinceReport;
    sinceReport.start();
    for (const Entry &entry : m_entries) {
        run.ARQUIVOEXPORTAR = true;
        if (m_nonZero.contains(entry.sequencia)) {
            try {
                writeEntry(entry, doc, *items, writer);
            } catch (const DocumentContentError &e) {
                // The entry number is what the user looks the entry up by in the journal.
                throw DocumentContentError(e.message() +
                                           QStringLiteral("\nLeiaute %1, registro SEQ_SAGRES = %2.")
                                               .arg(kItemElement)
                                               .arg(entry.sequencia));
            }
        }
        ++m_done;
        if (sinceReport.elapsed() >= 100 || m_done == static_cast<int>(m_entries.size())) {
            monitor.recordsDone(m_done);
            monitor.processEvents();
            sinceReport.restart();
        }
        if (run.Parar)
            throw SilentAbort();
    }
    m_errors = writer.hasErrors();
    doc.commit();
}

// The kind codes the entries to write will ask for, each once, in the order they are first asked.
QList<std::pair<int, QString>> LancamentosContabeis::kindsInOrderOfUse() const
{
    QList<std::pair<int, QString>> order;
    quint32 seen = 0;
    for (const Entry &entry : m_entries) {
        const quint32 kinds = m_kinds.value(entry.sequencia) & ~seen;
        if (!kinds || !m_nonZero.contains(entry.sequencia))
            continue;
        for (const QString &tipo : kindCodes()) {
            if (kinds & (1u << kindNumber(tipo)))
                order.append({ContaCorrenteLayout::forCode(tipo)->kind, tipo});
        }
        seen |= kinds;
    }
    return order;
}

QString LancamentosContabeis::history(int sequencia) const
{
    const auto found = m_histories.constFind(sequencia);
    QString text;
    if (found != m_histories.constEnd() && !found->trimmed().isEmpty())
        text = util::LIMPA_TEXTO(util::TIRA_QUEBRAS(found->left(150)));
    else
        text = QStringLiteral("HISTÓRICO NÃO INFORMADO");
    if (text.size() < 40)
        text += QStringLiteral(" COMPLEMENTO DE HISTORICO COMPLEMENTO DE HISTORICO");
    return text;
}

void LancamentosContabeis::writeEntry(const Entry &entry, DocumentWriter &doc,
                                      EntryItemSource &items, ContaCorrenteItems &writer)
{
    const QString sequencia = QString::number(entry.sequencia);
    doc.beginElement(kEntryElement);
    doc.textElement(QStringLiteral("numeroRegiOuLancamento"), util::CODIGO_XML(sequencia, 8));
    doc.textElement(QStringLiteral("dataRegiOuLancamento"), util::FORMATA_DATA(entry.date));
    doc.textElement(QStringLiteral("tipoLancContabil"), entry.tipoLanc);
    doc.textElement(QStringLiteral("tipoMoviContabil"), entry.tipo);
    // An entry number written once per flag, type or unit has the same history each time.
    if (m_historyOf != entry.sequencia) {
        m_history = history(entry.sequencia);
        m_historyOf = entry.sequencia;
    }
    doc.textElement(QStringLiteral("historicoRegiContabil"), m_history);
    auto unit = m_units.constFind(entry.unit);
    if (unit == m_units.constEnd())
        unit = m_units.insert(entry.unit, util::CODIGO_XML(entry.unit, 6));
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"), *unit);
    RunMonitor &monitor = m_runner.monitor();
    const quint32 kinds = m_kinds.value(entry.sequencia);
    for (const QString &tipo : kindCodes()) {
        if (!(kinds & (1u << kindNumber(tipo))))
            continue;
        const ContaCorrenteLayout *layout = ContaCorrenteLayout::forCode(tipo);
        monitor.layoutTitle(layout->title);
        writer.write(*layout, sequencia, tipo, items.rows(layout->kind, tipo, entry.sequencia),
                     doc);
    }
    doc.endElement();
}

} // namespace zolt::sagres
