/*
 * Writes the LancamentoContabilItem elements for the rows of one accounting entry, steered by a
 * ContaCorrenteLayout that holds the entry's checks and children as data. write handles one row at
 * a time. It reads BALCO, runs the allocation check, drops rows whose amount is zero at two
 * decimals, and runs the remaining checks. Then it traces the row and emits the item, whose detail
 * element is built child by child by writeChild. Column positions and formatted codes are cached
 * across calls. Every problem goes through error(), which also sets the flag returned by hasErrors
 * until clearErrors is called.
 */
#include "sagres/documents/ContaCorrenteItems.h"

#include "sagres/CodeTable.h"
#include "sagres/DiagnosticTrace.h"
#include "sagres/DocumentWriter.h"
#include "sagres/ErrorLog.h"
#include "sagres/RunContext.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/RevenueRelation.h"
#include "util/CpfCnpj.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/NumberRoutines.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

// The Bank check compares trimmed BALCO with this account. The cash account needs no bank fields,
// only CONTA_TIPO "0".
const QString kCashAccount = QStringLiteral("111110100");

} // namespace

// Where each column of a layout's rows stands, found by name once per layout and row shape: the
// rows one layout is given all come from one statement.
class ContaCorrenteItems::Columns
{
public:
    // The key includes the record's column count, so rows of the same layout with a different
    // shape are looked up again. A missing column's -1 is cached like any other position.
    int of(const QSqlRecord &record, const ContaCorrenteLayout &layout, const char *name)
    {
        const Key key{&layout, name, record.count()};
        const auto known = m_positions.constFind(key);
        if (known != m_positions.constEnd())
            return *known;
        const int at = static_cast<int>(record.indexOf(QLatin1String(name)));
        m_positions.insert(key, at);
        return at;
    }

private:
    // The name is compared by address, not by text. Equal text at another address only costs a
    // second indexOf that stores the same position.
    struct Key
    {
        const ContaCorrenteLayout *layout;
        const char *name;
        qsizetype columns;
        bool operator==(const Key &o) const
        {
            return layout == o.layout && name == o.name && columns == o.columns;
        }
        friend size_t qHash(const Key &k, size_t seed = 0)
        {
            return qHashMulti(seed, static_cast<const void *>(k.layout),
                              static_cast<const void *>(k.name), k.columns);
        }
    };
    QHash<Key, int> m_positions;
};

// Holds references to the caller's layout, sequence, record and cache. It must not outlive the
// loop iteration in write that builds it.
struct ContaCorrenteItems::Row
{
    const ContaCorrenteLayout &layout;
    const QString &sequencia;
    const QSqlRecord &record;
    Columns &columns;
    QString balco;

    int at(const char *name) const { return columns.of(record, layout, name); }
    QString text(const char *name) const { return fields::text(record, at(name)); }
    bool isBlank(const char *name) const { return text(name).trimmed().isEmpty(); }
    QString raw(const char *name) const { return record.value(at(name)).toString(); }
    QDate date(const char *name) const { return record.value(at(name)).toDate(); }
};

ContaCorrenteItems::ContaCorrenteItems(const RunContext &run, ErrorLog &log, DiagnosticTrace &trace,
                                       const CodeTable &resourceSources, RevenueRelation &revenues)
    : m_run(run), m_log(log), m_trace(trace), m_sources(resourceSources), m_revenues(revenues),
      m_columns(std::make_unique<Columns>())
{
}

ContaCorrenteItems::~ContaCorrenteItems() = default;

// Length 14 selects the CNPJ check and any other length the CPF check. A failed check, like blank
// input, yields fourteen zeros.
QString ContaCorrenteItems::VALIDA_CPF_CNPJ(const QString &documento)
{
    QString result = documento;
    const bool valid = documento.size() == 14 ? util::CpfCnpj::isValidCnpj(documento)
                                              : util::CpfCnpj::isValidCpf(documento);
    if (!valid)
        result = QStringLiteral("00000000000000");
    if (result.trimmed().isEmpty())
        result = QStringLiteral("00000000000000");
    return result;
}

void ContaCorrenteItems::write(const ContaCorrenteLayout &layout, const QString &sequencia,
                               const QString &tipo, const QList<QSqlRecord> &rows,
                               DocumentWriter &doc)
{
    // The detail element carries the prefix "cc:", such as "cc:" followed by the layout's element.
    const QString detail = QStringLiteral("cc:") + layout.element;
    for (const QSqlRecord &record : rows) {
        Row row{layout, sequencia, record, *m_columns, QString()};
        row.balco = row.text("BALCO");
        // This runs before the value test, so a row whose amount is zero is still checked for its
        // allocation.
        if (layout.checks.contains(ContaCorrenteCheck::Allocation))
            checkAllocation(row);
        const QVariant amount = record.value(row.at("VALOR"));
        const std::optional<QString> valor = valorLancado(amount);
        // A zero amount skips the row entirely: no other checks, no trace and no element.
        if (!valor)
            continue;
        runChecks(row);
        const QString nature = row.text("TIPONATULANCAMENTO");
        // The commitment number is formatted only when the trace is open and the layout observes
        // it.
        if (m_trace.isOpen()) {
            m_trace.SALVA_LOG(sequencia, row.balco, nature, amount.toDouble(), tipo,
                              layout.observeCommitment ? commitmentNumber(row) : QString());
        }

        doc.beginElement(QStringLiteral("LancamentoContabilItem"));
        doc.textElement(QStringLiteral("tipoNatuLancamento"), nature);
        doc.textElement(QStringLiteral("valorLancado"), *valor);
        doc.beginElement(QStringLiteral("ContaCorrente"));
        doc.beginElement(detail);
        // Rows of 2014 and earlier use the layout's older children when it has them.
        for (const ContaCorrenteChild &child : layout.childrenFor(m_run.yearNumber()))
            writeChild(child, row, doc);
        // These close the detail element, ContaCorrente and LancamentoContabilItem, in reverse
        // order of opening.
        doc.endElement();
        doc.endElement();
        doc.endElement();
    }
}

// Example "-1234.5": sign 1, point 5, decimals 1, digits "1234", giving "1234.5" padded to
// "1234.50" and then to 16 places. Example "0.05" keeps its single leading zero. Text such as
// "12.", more than two decimals or any non-digit goes the double's way.
std::optional<QString> ContaCorrenteItems::valorLancado(const QVariant &amount)
{
    // The engine gives a NUMERIC(14,2) as its exact decimal text ("-1234.5", "0.05"); such a
    // text is written as it stands, which is what the double read from it gives when rounded
    // and formatted, and costs a fraction. Anything else takes the double's way.
    const QString text = amount.toString();
    // The sign is skipped and never copied into the output, so a negative amount is written by its
    // absolute value.
    const qsizetype sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype intEnd = point < 0 ? text.size() : point;
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    // A point needs at least one decimal after it, and at least one integer digit is needed before
    // the point.
    bool plain = intEnd > sign && decimals <= 2 && (point < 0 || decimals > 0);
    qsizetype firstDigit = sign;
    // Leading zeros are stripped, always leaving the last integer digit, so "007.1" gives "7.1"
    // and "0.5" keeps "0".
    while (plain && firstDigit < intEnd - 1 && text.at(firstDigit) == QLatin1Char('0'))
        ++firstDigit;
    // More than twelve integer digits cannot fit 16 places with a point and two decimals, so such
    // text takes the double's way.
    plain = plain && intEnd - firstDigit <= 12;
    bool zero = true;
    // The loop stops at the first non-digit. zero stays true only when every digit is 0, and it is
    // read only when the text is plain.
    for (qsizetype i = sign; plain && i < text.size(); ++i) {
        if (i == point)
            continue;
        const QChar c = text.at(i);
        plain = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        zero = zero && c == QLatin1Char('0');
    }
    if (!plain) {
        const double value = amount.toDouble();
        if (util::ARREDONDA(2, value) == 0)
            return std::nullopt;
        return util::VALOR_XML(util::FORMATA_DECIMAIS(2, value), 16);
    }
    if (zero)
        return std::nullopt;
    QString out = text.mid(firstDigit, intEnd - firstDigit) + QLatin1Char('.');
    if (decimals > 0)
        out += QStringView(text).mid(point + 1);
    // The text is padded to two decimals: "7" becomes "7." and then "7.00", since the target is
    // the integer digits plus three.
    while (out.size() < intEnd - firstDigit + 3)
        out += QLatin1Char('0');
    return util::ZEROS_ESQUERDA(out, 16);
}

// The same few units, sources and bank codes come on most rows.
QString ContaCorrenteItems::code(const QString &text, int width) const
{
    // There is one cache per width, because the same text formats differently at 3, 6, 7 or 12.
    QHash<QString, QString> &known = m_codes[width];
    // A width's cache is emptied once it passes 4096 entries, which bounds its memory. Later calls
    // simply rebuild it.
    if (known.size() > 4096)
        known.clear();
    auto it = known.constFind(text);
    if (it == known.constEnd())
        it = known.insert(text, util::CODIGO_XML(text, width));
    return *it;
}

void ContaCorrenteItems::error(int seq, const QString &tipo, const QString &id, const QString &erro,
                               const QString &solucao)
{
    m_log.ESCREVE_ERRO(seq, tipo, id, erro, solucao);
    // The flag is set by each logged problem and stays set until clearErrors.
    m_errors = true;
}

void ContaCorrenteItems::checkAllocation(const Row &row)
{
    // Characters 7 and 8 of CDCATEC are the same slice written as codigoElemDespesa. A code too
    // short to reach them never matches "00" and so logs nothing.
    if (row.text("CDCATEC").mid(7, 2).trimmed() != QLatin1String("00"))
        return;
    error(7, QStringLiteral("DOTAÇÃO ORÇAMENTÁRIA"), row.text("CDCATEC"),
          QStringLiteral("CATEGORIA ECONOMICA INVÁLIDA, O ELEMENTO NÃO PODE SER \"00\""),
          QStringLiteral("CONTATE O SUPORTE PARA CORRIGIR ESSE PROBLEMA, E GERE NOVAMENTE O "
                         "DIÁRIO/RAZÃO"));
}

void ContaCorrenteItems::runChecks(const Row &row)
{
    const Row &r = row;
    const QString &seq = row.sequencia;
    // Checks run in the layout's order, and a check listed twice logs twice.
    for (const ContaCorrenteCheck check : row.layout.checks) {
        switch (check) {
        case ContaCorrenteCheck::Source:
            // Sources are compared as their 3-wide code. When the table is not loaded, no source
            // is rejected.
            if (m_sources.isLoaded() && !m_sources.contains(code(r.text("FONGRUPO"), 3))) {
                error(1, QStringLiteral("DISPONIBILIDADE FINANCEIRA"), seq,
                      QStringLiteral("FONTE DE RECURSO INVÁLIDO"),
                      QStringLiteral("CORRIJA NO MODULO \"DIÁRIO RAZÃO\", Nº SAGRES = ") + seq +
                          QStringLiteral(" CONTA = ") + row.balco);
            }
            break;
        case ContaCorrenteCheck::Bank: {
            const QString tipo = QStringLiteral("DOMICÍLIO BANCÁRIO");
            const QString id = r.text("CONTA_XML");
            const QString solucao =
                QStringLiteral("INFORME NO MÓDULO \"CONTAS\" EM \"MANUTENÇÃO DAS CONTAS "
                               "CORRENTES\", ATENÇÃO SERÁ NECESSÁRIO RE-GERAR O DIÁRIO!");
            // An account other than the cash account logs one error for each blank bank column, up
            // to four per row.
            if (row.balco.trimmed() != kCashAccount) {
                const struct
                {
                    const char *column;
                    const char *erro;
                } blanks[] = {
                    {"BANCO", "BANCO DA CONTA INESISTENTE, Nº SAGRES = "},
                    {"AGENCIA", "AGENCIA DA CONTA INESISTENTE, Nº SAGRES = "},
                    {"CONTA_XML", "NÚMERO DA CONTA INESISTENTE, Nº SAGRES = "},
                    {"CONTA_TIPO", "CLASSIFICAÇÃO DA CONTA TCE-PI INESISTENTE, Nº SAGRES = "},
                };
                for (const auto &b : blanks) {
                    if (r.isBlank(b.column))
                        error(2, tipo, id, QString::fromUtf8(b.erro) + seq, solucao);
                }
            } else if (r.text("CONTA_TIPO").trimmed() != QLatin1String("0")) {
                error(2, tipo, id,
                      QStringLiteral("CLASSIFICAÇÃO DA CONTA TCE-PI INCORRETA, Nº SAGRES = ") + seq,
                      solucao);
            }
            break;
        }
        case ContaCorrenteCheck::Creditor:
            // Only a blank identifier is reported here. Check digits are tested when the Creditor
            // child is written, which sends zeros instead.
            if (r.isBlank("FORN_IDENT")) {
                error(8, QStringLiteral("LANÇAMENTO CONTÁBIL"), seq,
                      QStringLiteral("CNPJ/CPF DO CREDOR/FORNECEDOR INVÁLIDO"),
                      QStringLiteral("CORRIJA NO MODULO \"DIÁRIO RAZÃO\", Nº SAGRES = ") + seq +
                          QStringLiteral(" CONTA = ") + row.balco + QStringLiteral(" TAG = (3)"));
            }
            break;
        case ContaCorrenteCheck::Revenue:
            // A revenue code with no relation is logged under the layout's own group and category.
            // The id is the code itself.
            if (m_revenues.DEVOLVE_RECEITA(r.text("CODRE")).trimmed().isEmpty()) {
                error(row.layout.errorSeq, row.layout.errorCategory, r.text("CODRE"),
                      QStringLiteral("RELACIONAMENTO DA TABELA VÁZIO OU INCONSISTENTE, Nº "
                                     "SAGRES = ") +
                          seq,
                      QStringLiteral("INFORME NO MENU LATERAL RELACIONAMENTO DAS TABELAS"));
            }
            break;
        case ContaCorrenteCheck::Receiving:
        case ContaCorrenteCheck::Granting: {
            // One case serves both checks, which differ only in the column tested and the message.
            const bool receiving = check == ContaCorrenteCheck::Receiving;
            if (r.isBlank(receiving ? "ORGAORECEBEDOR" : "ORGAOCONCESSOR")) {
                error(18, row.layout.errorCategory, seq,
                      receiving ? QStringLiteral("UNIDADE ORÇAMENTÁRIA DO RECEBEDOR INVÁLIDA")
                                : QStringLiteral("UNIDADE ORÇAMENTÁRIA DO CONCESSOR INVÁLIDA"),
                      QStringLiteral("INFORME NO MENU LATERAL \"RELACIONAMENTOS\" DAS TABELAS\" "
                                     "ITEM \"RELACIONAMENTO DAS ENTIDADES (UG./UO.)\""));
            }
            break;
        }
        case ContaCorrenteCheck::Allocation:
            break; // every row, before the value test
        }
    }
}

QString ContaCorrenteItems::commitmentNumber(const Row &row) const
{
    // NDOC is numbered by the run's TipoNEMPG and then fitted as a cached code of 7.
    return code(util::FORMATA_EMPENHO(row.text("NDOC"), m_run.TipoNEMPG), 7);
}

void ContaCorrenteItems::writeChild(const ContaCorrenteChild &child, const Row &row,
                                    DocumentWriter &doc)
{
    const Row &r = row;
    // A null name becomes an empty QString. Pieces that fix their own element ignore it.
    const QString name = child.name ? QString::fromLatin1(child.name) : QString();
    const char *column = child.arg;
    switch (child.piece) {
    case ContaCorrenteChild::Unit:
        doc.textElement(QStringLiteral("codigoUnidOrcamentaria"), code(r.text("CODLO"), 6));
        break;
    case ContaCorrenteChild::Commitment:
        doc.textElement(name, commitmentNumber(r));
        break;
    case ContaCorrenteChild::Source:
        doc.textElement(QStringLiteral("tipoFontRecurso"), code(r.text("FONGRUPO"), 3));
        break;
    case ContaCorrenteChild::Isf:
        writeIsf(row, doc);
        break;
    case ContaCorrenteChild::Bank:
        writeBank(row, doc);
        break;
    case ContaCorrenteChild::Allocation:
        writeAllocation(row, doc);
        break;
    case ContaCorrenteChild::Decree: {
        // The act's number up to its "/", whose blank the code format drops; none without one.
        const QString act = r.text("NUMEROATO");
        // left(slash + 1) keeps the slash, so "45/..." passes "45/" to code(). A number without a
        // slash passes empty text.
        const qsizetype slash = act.indexOf(QLatin1Char('/'));
        doc.beginElement(QStringLiteral("numeroDecreto"));
        doc.textElement(QStringLiteral("gen:numero"),
                        code(slash < 0 ? QString() : act.left(slash + 1), 6));
        doc.textElement(QStringLiteral("gen:ano"), m_run.exerciseYear);
        doc.endElement();
        break;
    }
    case ContaCorrenteChild::Creditor:
        doc.textElement(name, VALIDA_CPF_CNPJ(r.text(column)));
        break;
    case ContaCorrenteChild::Revenue:
        doc.textElement(name, m_revenues.DEVOLVE_RECEITA(r.text(column)));
        break;
    case ContaCorrenteChild::AsRead:
        doc.textElement(name, r.text(column));
        break;
    case ContaCorrenteChild::Code:
        doc.textElement(name, code(r.text(column), child.width));
        break;
    case ContaCorrenteChild::Date:
        // An invalid date is logged but still written, so the item is never dropped.
        if (!util::DATA_VALIDA(r.date(column)))
            logMissingDate(name, row);
        doc.textElement(name, util::FORMATA_DATA(r.date(column)));
        break;
    case ContaCorrenteChild::Fixed:
        // For Fixed, arg holds the literal text, not a column.
        doc.textElement(name, QString::fromLatin1(column));
        break;
    case ContaCorrenteChild::Account:
        // BALCO is written as read, without any code formatting.
        doc.textElement(QStringLiteral("codigoContContabil"), row.balco);
        break;
    }
}

// A date the engine's fragment left null goes as the date type's zero (1899-12-30), which the
// court takes for a date: each such item is logged by its entry and commitment, in the group
// of its kind.
void ContaCorrenteItems::logMissingDate(const QString &element, const Row &row)
{
    const ContaCorrenteLayout &layout = row.layout;
    const QString commitment = commitmentNumber(row);
    // The error group is the layout's kind, and the category is its title after the first ". ".
    // For example, "7. CONCILIACAOBANCARIA" gives "CONCILIACAOBANCARIA". The id pairs the entry's
    // sequence with its commitment.
    error(layout.kind, layout.title.section(QStringLiteral(". "), 1),
          row.sequencia + QLatin1Char('/') + commitment,
          QStringLiteral("DATA NÃO INFORMADA (") + element + QStringLiteral("), EMPENHO ") +
              commitment + QStringLiteral(", Nº SAGRES = ") + row.sequencia,
          QStringLiteral("CORRIJA NO MODULO \"DIÁRIO RAZÃO\", Nº SAGRES = ") + row.sequencia +
              QStringLiteral(" CONTA = ") + row.balco);
}

// The attribute as the line or the plan gives it; "F" when there is none or it is "X". A
// class 1 account must say "F" or "P".
void ContaCorrenteItems::writeIsf(const Row &row, DocumentWriter &doc)
{
    // raw reads the value untrimmed, and a usable value is written with its spaces as read.
    const QString isf = row.raw("ISF");
    const QString trimmed = isf.trimmed();
    const bool usable = !trimmed.isEmpty() && trimmed != QLatin1String("X");
    doc.textElement(QStringLiteral("atributoSupeFinanceiro"), usable ? isf : QStringLiteral("F"));
    // The check uses the trimmed value itself, not the written one. So a class 1 account with a
    // blank or "X" attribute is written as "F" and still logged.
    if (row.balco.startsWith(QLatin1Char('1')) && trimmed != QLatin1String("F") &&
        trimmed != QLatin1String("P")) {
        error(row.layout.errorSeq, row.layout.errorCategory, row.balco,
              QStringLiteral("INFICADOR DE SUPERAVITE FINANCEIRO INESISTENTE, Nº SAGRES = ") +
                  row.sequencia,
              QStringLiteral("CONTATE O SUPORTE!"));
    }
}

void ContaCorrenteItems::writeBank(const Row &row, DocumentWriter &doc)
{
    const Row &r = row;
    const QString bank = code(r.text("BANCO"), 3);
    const QString type = r.text("CONTA_TIPO");
    QString accountType;
    // After 2014, bank "000" forces type "0" and any other bank sends CONTA_TIPO as read. Up to
    // 2014, a blank or "0" type takes the run's default.
    if (m_run.yearNumber() > 2014)
        accountType = bank != QLatin1String("000") ? type : QStringLiteral("0");
    else
        accountType = !type.trimmed().isEmpty() && type.trimmed() != QLatin1String("0")
                          ? type
                          : m_run.defaultBankAccountType;
    doc.textElement(QStringLiteral("codigoBanco"), bank);
    doc.textElement(QStringLiteral("codigoAgencia"), code(r.text("AGENCIA"), 6));
    doc.textElement(QStringLiteral("numeroContBancaria"),
                    code(r.text("CONTA_XML") + r.text("DVCONTA_XML"), 12));
    doc.textElement(QStringLiteral("tipoContBancaria"), accountType);
}

void ContaCorrenteItems::writeAllocation(const Row &row, DocumentWriter &doc)
{
    const Row &r = row;
    const QString category = r.text("CDCATEC");
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"), code(r.text("CODLO"), 6));
    // toInt drops leading zeros, so "04" is sent as "4". Text that is not a number becomes "0".
    doc.textElement(QStringLiteral("codigoFuncao"),
                    QString::number(r.text("CDFUNCAO").trimmed().toInt()));
    doc.textElement(QStringLiteral("codigoSubFuncao"),
                    QString::number(r.text("CDSUBFUNCAO").trimmed().toInt()));
    doc.textElement(QStringLiteral("codigoPrograma"), r.text("CDPROGRAMA"));
    doc.textElement(QStringLiteral("codigoAcao"), r.text("CDPROJATIV"));
    doc.textElement(QStringLiteral("codigoCateEconomica"), category.mid(0, 1));
    doc.textElement(QStringLiteral("codigoNatuDespesa"), category.mid(2, 1));
    doc.textElement(QStringLiteral("codigoModaAplicacao"), category.mid(4, 2));
    doc.textElement(QStringLiteral("codigoElemDespesa"), category.mid(7, 2));
}

} // namespace zolt::sagres
