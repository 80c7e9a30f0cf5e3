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

namespace zolt::sagres {

using fields::text;

namespace {

const QString kCashAccount = QStringLiteral("111110100");

QString raw(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toString();
}

} // namespace

struct ContaCorrenteItems::Row
{
    const ContaCorrenteLayout &layout;
    const QString &sequencia;
    const QSqlRecord &record;
    QString balco;
};

ContaCorrenteItems::ContaCorrenteItems(const RunContext &run, ErrorLog &log, DiagnosticTrace &trace,
                                       const CodeTable &resourceSources, RevenueRelation &revenues)
    : m_run(run), m_log(log), m_trace(trace), m_sources(resourceSources), m_revenues(revenues)
{
}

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
    const QString detail = QStringLiteral("cc:") + layout.element;
    for (const QSqlRecord &record : rows) {
        const Row row{layout, sequencia, record, text(record, "BALCO")};
        if (layout.checks.contains(ContaCorrenteCheck::Allocation))
            checkAllocation(row);
        const double value = record.value(QStringLiteral("VALOR")).toDouble();
        if (util::ARREDONDA(2, value) == 0)
            continue;
        runChecks(row);
        const QString nature = text(record, "TIPONATULANCAMENTO");
        m_trace.SALVA_LOG(sequencia, row.balco, nature, value, tipo,
                          layout.observeCommitment ? commitmentNumber(record) : QString());

        doc.beginElement(QStringLiteral("LancamentoContabilItem"));
        doc.textElement(QStringLiteral("tipoNatuLancamento"), nature);
        doc.textElement(QStringLiteral("valorLancado"),
                        util::VALOR_XML(util::FORMATA_DECIMAIS(2, value), 16));
        doc.beginElement(QStringLiteral("ContaCorrente"));
        doc.beginElement(detail);
        for (const ContaCorrenteChild &child : layout.childrenFor(m_run.yearNumber()))
            writeChild(child, row, doc);
        doc.endElement();
        doc.endElement();
        doc.endElement();
    }
}

void ContaCorrenteItems::error(int seq, const QString &tipo, const QString &id, const QString &erro,
                               const QString &solucao)
{
    m_log.ESCREVE_ERRO(seq, tipo, id, erro, solucao);
    m_errors = true;
}

void ContaCorrenteItems::checkAllocation(const Row &row)
{
    if (text(row.record, "CDCATEC").mid(7, 2).trimmed() != QLatin1String("00"))
        return;
    error(7, QStringLiteral("DOTAÇÃO ORÇAMENTÁRIA"), text(row.record, "CDCATEC"),
          QStringLiteral("CATEGORIA ECONOMICA INVÁLIDA, O ELEMENTO NÃO PODE SER \"00\""),
          QStringLiteral("CONTATE O SUPORTE PARA CORRIGIR ESSE PROBLEMA, E GERE NOVAMENTE O "
                         "DIÁRIO/RAZÃO"));
}

void ContaCorrenteItems::runChecks(const Row &row)
{
    const QSqlRecord &r = row.record;
    const QString &seq = row.sequencia;
    for (const ContaCorrenteCheck check : row.layout.checks) {
        switch (check) {
        case ContaCorrenteCheck::Source:
            if (m_sources.isLoaded() &&
                !m_sources.contains(util::CODIGO_XML(text(r, "FONGRUPO"), 3))) {
                error(1, QStringLiteral("DISPONIBILIDADE FINANCEIRA"), seq,
                      QStringLiteral("FONTE DE RECURSO INVÁLIDO"),
                      QStringLiteral("CORRIJA NO MODULO \"DIÁRIO RAZÃO\", Nº SAGRES = ") + seq +
                          QStringLiteral(" CONTA = ") + row.balco);
            }
            break;
        case ContaCorrenteCheck::Bank: {
            const QString tipo = QStringLiteral("DOMICÍLIO BANCÁRIO");
            const QString id = text(r, "CONTA_XML");
            const QString solucao =
                QStringLiteral("INFORME NO MÓDULO \"CONTAS\" EM \"MANUTENÇÃO DAS CONTAS "
                               "CORRENTES\", ATENÇÃO SERÁ NECESSÁRIO RE-GERAR O DIÁRIO!");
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
                    if (fields::isBlank(r, b.column))
                        error(2, tipo, id, QString::fromUtf8(b.erro) + seq, solucao);
                }
            } else if (text(r, "CONTA_TIPO").trimmed() != QLatin1String("0")) {
                error(2, tipo, id,
                      QStringLiteral("CLASSIFICAÇÃO DA CONTA TCE-PI INCORRETA, Nº SAGRES = ") + seq,
                      solucao);
            }
            break;
        }
        case ContaCorrenteCheck::Creditor:
            if (fields::isBlank(r, "FORN_IDENT")) {
                error(8, QStringLiteral("LANÇAMENTO CONTÁBIL"), seq,
                      QStringLiteral("CNPJ/CPF DO CREDOR/FORNECEDOR INVÁLIDO"),
                      QStringLiteral("CORRIJA NO MODULO \"DIÁRIO RAZÃO\", Nº SAGRES = ") + seq +
                          QStringLiteral(" CONTA = ") + row.balco + QStringLiteral(" TAG = (3)"));
            }
            break;
        case ContaCorrenteCheck::Revenue:
            if (m_revenues.DEVOLVE_RECEITA(text(r, "CODRE")).trimmed().isEmpty()) {
                error(row.layout.errorSeq, row.layout.errorCategory, text(r, "CODRE"),
                      QStringLiteral("RELACIONAMENTO DA TABELA VÁZIO OU INCONSISTENTE, Nº "
                                     "SAGRES = ") +
                          seq,
                      QStringLiteral("INFORME NO MENU LATERAL RELACIONAMENTO DAS TABELAS"));
            }
            break;
        case ContaCorrenteCheck::Receiving:
        case ContaCorrenteCheck::Granting: {
            const bool receiving = check == ContaCorrenteCheck::Receiving;
            if (fields::isBlank(r, receiving ? "ORGAORECEBEDOR" : "ORGAOCONCESSOR")) {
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

QString ContaCorrenteItems::commitmentNumber(const QSqlRecord &record) const
{
    return util::CODIGO_XML(util::FORMATA_EMPENHO(text(record, "NDOC"), m_run.TipoNEMPG), 7);
}

void ContaCorrenteItems::writeChild(const ContaCorrenteChild &child, const Row &row,
                                    DocumentWriter &doc)
{
    const QSqlRecord &r = row.record;
    const QString name = child.name ? QString::fromLatin1(child.name) : QString();
    const char *column = child.arg;
    switch (child.piece) {
    case ContaCorrenteChild::Unit:
        doc.textElement(QStringLiteral("codigoUnidOrcamentaria"),
                        util::CODIGO_XML(text(r, "CODLO"), 6));
        break;
    case ContaCorrenteChild::Commitment:
        doc.textElement(name, commitmentNumber(r));
        break;
    case ContaCorrenteChild::Source:
        doc.textElement(QStringLiteral("tipoFontRecurso"),
                        util::CODIGO_XML(text(r, "FONGRUPO"), 3));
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
        const QString act = text(r, "NUMEROATO");
        const qsizetype slash = act.indexOf(QLatin1Char('/'));
        doc.beginElement(QStringLiteral("numeroDecreto"));
        doc.textElement(QStringLiteral("gen:numero"),
                        util::CODIGO_XML(slash < 0 ? QString() : act.left(slash + 1), 6));
        doc.textElement(QStringLiteral("gen:ano"), m_run.exerciseYear);
        doc.endElement();
        break;
    }
    case ContaCorrenteChild::Creditor:
        doc.textElement(name, VALIDA_CPF_CNPJ(text(r, column)));
        break;
    case ContaCorrenteChild::Revenue:
        doc.textElement(name, m_revenues.DEVOLVE_RECEITA(text(r, column)));
        break;
    case ContaCorrenteChild::AsRead:
        doc.textElement(name, text(r, column));
        break;
    case ContaCorrenteChild::Code:
        doc.textElement(name, util::CODIGO_XML(text(r, column), child.width));
        break;
    case ContaCorrenteChild::Date:
        doc.textElement(name, util::FORMATA_DATA(fields::date(r, column)));
        break;
    case ContaCorrenteChild::Fixed:
        doc.textElement(name, QString::fromLatin1(column));
        break;
    case ContaCorrenteChild::Account:
        doc.textElement(QStringLiteral("codigoContContabil"), row.balco);
        break;
    }
}

// The attribute as the line or the plan gives it; "F" when there is none or it is "X". A
// class 1 account must say "F" or "P".
void ContaCorrenteItems::writeIsf(const Row &row, DocumentWriter &doc)
{
    const QString isf = raw(row.record, "ISF");
    const QString trimmed = isf.trimmed();
    const bool usable = !trimmed.isEmpty() && trimmed != QLatin1String("X");
    doc.textElement(QStringLiteral("atributoSupeFinanceiro"), usable ? isf : QStringLiteral("F"));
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
    const QSqlRecord &r = row.record;
    const QString bank = util::CODIGO_XML(text(r, "BANCO"), 3);
    const QString type = text(r, "CONTA_TIPO");
    QString accountType;
    if (m_run.yearNumber() > 2014)
        accountType = bank != QLatin1String("000") ? type : QStringLiteral("0");
    else
        accountType = !type.trimmed().isEmpty() && type.trimmed() != QLatin1String("0")
                          ? type
                          : m_run.defaultBankAccountType;
    doc.textElement(QStringLiteral("codigoBanco"), bank);
    doc.textElement(QStringLiteral("codigoAgencia"), util::CODIGO_XML(text(r, "AGENCIA"), 6));
    doc.textElement(QStringLiteral("numeroContBancaria"),
                    util::CODIGO_XML(text(r, "CONTA_XML") + text(r, "DVCONTA_XML"), 12));
    doc.textElement(QStringLiteral("tipoContBancaria"), accountType);
}

void ContaCorrenteItems::writeAllocation(const Row &row, DocumentWriter &doc)
{
    const QSqlRecord &r = row.record;
    const QString category = text(r, "CDCATEC");
    doc.textElement(QStringLiteral("codigoUnidOrcamentaria"),
                    util::CODIGO_XML(text(r, "CODLO"), 6));
    doc.textElement(QStringLiteral("codigoFuncao"),
                    QString::number(text(r, "CDFUNCAO").trimmed().toInt()));
    doc.textElement(QStringLiteral("codigoSubFuncao"),
                    QString::number(text(r, "CDSUBFUNCAO").trimmed().toInt()));
    doc.textElement(QStringLiteral("codigoPrograma"), text(r, "CDPROGRAMA"));
    doc.textElement(QStringLiteral("codigoAcao"), text(r, "CDPROJATIV"));
    doc.textElement(QStringLiteral("codigoCateEconomica"), category.mid(0, 1));
    doc.textElement(QStringLiteral("codigoNatuDespesa"), category.mid(2, 1));
    doc.textElement(QStringLiteral("codigoModaAplicacao"), category.mid(4, 2));
    doc.textElement(QStringLiteral("codigoElemDespesa"), category.mid(7, 2));
}

} // namespace zolt::sagres
