/*
 * Checks and writes the payables carried over to the next year. query gives December's statement,
 * January's, or nothing for other months. check derives values for each record, reports errors,
 * stores the values in m_values, and finishes with checkCodes. write reads m_values, so check must
 * run on the same record just before write. Errors use kSeq, except the missing authorizer and the
 * creditor lost to an invalid unit, which use kAuthorizerSeq.
 */
#include "sagres/documents/RestosInscritos.h"

#include "sagres/CourtTables.h"
#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/CommitmentElements.h"
#include "sagres/documents/CommitmentRules.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/RestosInscritosQuery.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

const int kSeq = 17;
// The missing authorizer, and the creditor a payable of an invalid unit goes without: listed even
// when another check of the payable failed.
const int kAuthorizerSeq = 18;
const QString kTipo = QStringLiteral("RESTOS INSCRITOS");
const QString kWhereExpense =
    QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS");

} // namespace

std::optional<LayoutQuery> RestosInscritos::query(const RunContext &run) const
{
    // December is tested first. No other month than December and January gets a statement.
    if (run.period.month() == 12)
        return LayoutQuery{RestosInscritosQuery::december(run), {}};
    if (run.period.isJanuary())
        return LayoutQuery{RestosInscritosQuery::january(run), {}};
    return std::nullopt;
}

void RestosInscritos::check(const QSqlRecord &r, LayoutScope &scope)
{
    using fields::text;
    namespace rules = CommitmentRules;
    const RunContext &run = scope.run();
    const QString nempg = text(r, "NEMPG");
    const QString elemento = text(r, "ELEMENTO");
    Values v;
    // The CPF is cleaned and trimmed. When nothing is left, authorizer stays empty, which the
    // authorizer check below reports.
    const QString cpf = util::LIMPA_TEXTO(text(r, "AG_CPF")).trimmed();
    v.authorizer = cpf.isEmpty() ? QString() : util::CODIGO_XML(cpf, 11);
    const rules::BiddingProcess process =
        rules::biddingProcess(text(r, "NUMLIC"), run.exerciseYear);
    const QString nature =
        rules::natureText(text(r, "CATEGORIA"), text(r, "GRUPO"), text(r, "MODALIDADE"), elemento);

    // A previous unit code starting "99" marks the unit invalid. Such a payable gets two errors,
    // and its creditor, authorizer and classification checks are skipped, so v.creditor stays
    // empty.
    if (text(r, "CODLO_ANT").startsWith(QLatin1String("99"))) {
        // Errors of an invalid unit are keyed "NEMPG/EMPRESA", unlike the others, which use NEMPG,
        // CODIF or CODLO.
        const QString payable = nempg + QLatin1Char('/') + text(r, "EMPRESA");
        const QString fixUnit =
            QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA > \"EMPENHOS\", ALTERE E "
                           "CORRIJA A UNIDADE ORÇAMENTÁRIA");
        scope.error(kSeq, kTipo, payable,
                    QStringLiteral("EMPENHO/ENTIDADE - UNIDADE ORÇAMENTÁRIA INVÁLIDA"), fixUnit);
        // Such a payable goes without its creditor (an empty cpfCnpjCredor), which the court
        // refuses; its own group lists it beside the unit's error.
        scope.error(kAuthorizerSeq, kTipo, payable,
                    QStringLiteral("CPF/CNPJ CREDOR NÃO ENVIADO, UNIDADE ORÇAMENTÁRIA INVÁLIDA"),
                    fixUnit);
    } else {
        const rules::Creditor creditor = rules::creditor(
            text(r, "CATEGORIA"), text(r, "GRUPO"), elemento, text(r, "INSMF"), text(r, "CODTIP"));
        // The identity is stored even when it is invalid, so write sends whatever the rules
        // returned.
        v.creditor = creditor.identity;
        if (creditor.invalid) {
            scope.error(kSeq, kTipo, text(r, "CODIF"), QStringLiteral("CPF/CNPJ CREDOR INVALIDO"),
                        QStringLiteral(
                            "INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));
        }
        // The missing-authorizer error is keyed by the current unit CODLO, not by the payable.
        if (v.authorizer.isEmpty()) {
            scope.error(kAuthorizerSeq, kTipo, text(r, "CODLO"),
                        QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"),
                        QStringLiteral("INFORME NESSE MÓDULO NO MENU \"CADASTROS AUXILIARES\"> "
                                       "\"CADASTRO DE ORDENADORES DE DESPESA"));
        }
        // Any single blank among the four classification fields gives one combined error.
        if (fields::isBlank(r, "FUNCAO") || fields::isBlank(r, "SUBFUNCAO") ||
            fields::isBlank(r, "PROGRAMA") || fields::isBlank(r, "PROJATIV")) {
            scope.error(kSeq, kTipo, nempg,
                        QStringLiteral("EMPENHO - FUNCAO, SUB, PROG,PROJATIV IVALIDO"),
                        QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA > 7 > 9 (CLIQUE EM "
                                       "MANUTENCAO TIPO)"));
        }
    }
    // The modality is derived for every record, whichever unit branch ran.
    v.modality = rules::modalityOfPayable(text(r, "LICIT"));
    // Exemptions and other modalities without a process send no number; the year stays.
    if (!rules::processNumber(process.number, v.modality != 9 && v.modality != 6,
                              v.processNumber)) {
        scope.error(kSeq, kTipo, nempg,
                    QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO INVÁLIDO: ") + process.number,
                    kWhereExpense);
    }
    v.processYear = process.year;
    // The description is fitted while collecting cuts, and any cut is reported under the expense
    // menu.
    CutValues cut;
    v.description = rules::description(text(r, "PRODU"), &cut);
    if (!cut.isEmpty())
        scope.error(kSeq, kTipo, nempg, cut.message(), kWhereExpense);
    // m_values is replaced as a whole, so nothing from the previous record survives. checkCodes
    // then adds the sub-element to it.
    m_values = v;
    checkCodes(r, scope, nature);
}

void RestosInscritos::checkCodes(const QSqlRecord &r, LayoutScope &scope, const QString &nature)
{
    using fields::text;
    const QString nempg = text(r, "NEMPG");
    // The sub-element code is stored even when invalid; its error shows the nature with the code,
    // as "[nature (code)]".
    const CommitmentElements::Codes codes = CommitmentElements::codes(r, m_tables);
    m_values.subElement = codes.subElement.code;
    if (codes.subElement.invalid) {
        scope.error(kSeq, kTipo, nempg,
                    QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + nature +
                        QStringLiteral(" (") + codes.subElement.code +
                        QStringLiteral(") ] NÃO É VÁLIDO"),
                    kWhereExpense);
    }
    if (codes.sourceInvalid) {
        scope.error(kSeq, kTipo, nempg,
                    QStringLiteral("FONTE DE RECURSO INFORMADA NO EMPENHO - [") + codes.source +
                        QStringLiteral("] NÃO É VÁLIDO"),
                    kWhereExpense);
    }
    if (codes.applicationInvalid) {
        scope.error(kSeq, kTipo, nempg,
                    QStringLiteral("CÓDIGO DE APLICAÇÃO INFORMADO NO EMPENHO - [") +
                        codes.application + QStringLiteral("] NÃO É VÁLIDO"),
                    kWhereExpense);
    }
}

void RestosInscritos::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    using util::CODIGO_XML;
    const QString elemento = text(r, "ELEMENTO");
    // DATAE supplies both the year of issue and the issue date.
    const QDate date = fields::date(r, "DATAE");
    doc.beginElement(QStringLiteral("RestosApagar"));
    CommitmentElements::writeClassification(r, doc);
    doc.textElement(QStringLiteral("codigoSubeDespesa"),
                    CommitmentRules::subElementCode(elemento, m_values.subElement));
    doc.textElement(QStringLiteral("tipoFontRecurso"), CODIGO_XML(text(r, "FONGRUPO"), 3));
    doc.textElement(QStringLiteral("anoEmisEmpenho"), date.toString(QStringLiteral("yyyy")));
    // NEMPG is formatted according to run.TipoNEMPG, then passed through CODIGO_XML with 7.
    doc.textElement(QStringLiteral("numeroRp"),
                    CODIGO_XML(util::FORMATA_EMPENHO(text(r, "NEMPG"), run.TipoNEMPG), 7));
    doc.textElement(QStringLiteral("dataEmisRp"), util::FORMATA_DATA(date));
    doc.textElement(QStringLiteral("tipoModaLicitacao"), QString::number(m_values.modality));
    CommitmentElements::writeBiddingProcess(doc, m_values.processNumber, m_values.processYear);
    doc.textElement(QStringLiteral("historicoRp"), m_values.description);
    // The authorizer was already coded in check and is passed through CODIGO_XML with 11 once
    // more.
    doc.textElement(QStringLiteral("cpfOrdeDespesa"), CODIGO_XML(m_values.authorizer, 11));
    doc.textElement(QStringLiteral("cpfCnpjCredor"), m_values.creditor);
    doc.textElement(QStringLiteral("codigoAplicacao"), CODIGO_XML(text(r, "VINGRUPO"), 3));
    doc.textElement(QStringLiteral("tipoEmpenho"), CommitmentRules::kindOfPayable(text(r, "TPEM")));
    doc.textElement(QStringLiteral("valorEmpenho"), CommitmentRules::money(text(r, "VADEM")));
    // trimmed also drops leading blanks, which fields::text keeps.
    doc.textElement(QStringLiteral("tipoRestPagar"), text(r, "TIPORP").trimmed());
    doc.endElement();
}

} // namespace zolt::sagres
