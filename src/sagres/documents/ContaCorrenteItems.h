#pragma once

#include "sagres/documents/ContaCorrenteLayout.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <memory>
#include <optional>

namespace zolt::sagres {

class CodeTable;
class DiagnosticTrace;
class DocumentWriter;
class ErrorLog;
class RevenueRelation;
struct RunContext;

// The one skeleton of the account-detail layouts: for each row of an entry's kind, skip a
// zero value, run the layout's checks, trace the item and write LancamentoContabilItem with
// its nature, value, ContaCorrente and the layout's detail element.
//
// Checks log and never stop the document; any logged problem marks the entries as having
// errors (hasErrors()).
class ContaCorrenteItems
{
public:
    // resourceSources: the court's resource sources; when not loaded, sources are not checked.
    ContaCorrenteItems(const RunContext &run, ErrorLog &log, DiagnosticTrace &trace,
                       const CodeTable &resourceSources, RevenueRelation &revenues);
    ~ContaCorrenteItems();

    // The items of one entry (sequencia) and kind code ("(2)"), rows as the layout's query
    // returns them; written under the current element of doc (the entry).
    void write(const ContaCorrenteLayout &layout, const QString &sequencia, const QString &tipo,
               const QList<QSqlRecord> &rows, DocumentWriter &doc);

    bool hasErrors() const { return m_errors; }
    void clearErrors() { m_errors = false; }

    // valorLancado of an item's amount: its absolute value with two decimals, zeros on the left
    // to 16 places; none when the amount is zero at two decimals.
    static std::optional<QString> valorLancado(const QVariant &amount);

    // A CPF or CNPJ when its check digits hold, else fourteen zeros.
    static QString VALIDA_CPF_CNPJ(const QString &documento);

private:
    class Columns;
    struct Row;

    void error(int seq, const QString &tipo, const QString &id, const QString &erro,
               const QString &solucao);
    void runChecks(const Row &row);
    void checkAllocation(const Row &row);
    void writeChild(const ContaCorrenteChild &child, const Row &row, DocumentWriter &doc);
    void logMissingDate(const QString &element, const Row &row);
    void writeIsf(const Row &row, DocumentWriter &doc);
    void writeBank(const Row &row, DocumentWriter &doc);
    void writeAllocation(const Row &row, DocumentWriter &doc);
    QString commitmentNumber(const Row &row) const;
    // util::CODIGO_XML, remembered.
    QString code(const QString &text, int width) const;

    const RunContext &m_run;
    ErrorLog &m_log;
    DiagnosticTrace &m_trace;
    const CodeTable &m_sources;
    RevenueRelation &m_revenues;
    std::unique_ptr<Columns> m_columns;
    mutable QHash<int, QHash<QString, QString>> m_codes; // width -> text -> code
    bool m_errors = false;
};

} // namespace zolt::sagres
