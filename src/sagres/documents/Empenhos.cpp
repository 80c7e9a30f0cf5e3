/*
 * Reads the month's commitments with a positive value whose allocation is not marked EXTRA, checks
 * each one, and writes one Empenho element per commitment. query() joins the expense to its
 * allocation, supplier and link code, and adds the authorizer's CPF through a subquery over
 * authorizer terms. check() reports each problem under sequence 15 and leaves in m_values what
 * write() needs, so write() must follow check() for the same record. When the main statement
 * fails, overlappingTerms() looks for the first commitment whose unit has more than one authorizer
 * at its date.
 */
#include "sagres/documents/Empenhos.h"

#include "sagres/CourtTables.h"
#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/CommitmentElements.h"
#include "sagres/documents/CommitmentRules.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/RecordFields.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

// Error sequence and type shared by every error of this layout.
const int kSeq = 15;
const QString kTipo = QStringLiteral("EMPENHOS");
const QString kWhereExpense =
    QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS");

// The CPF of the authorizer whose term covers the commitment's date. A term without an end
// date is a current one, as for the check of overlapping authorizers.
const char *const kAuthorizer =
    "(SELECT DISTINCT G.CPF FROM TCEPI_ORDENADOR R"
    " JOIN TCEPI_AGENTEPOLITICO G ON G.CODIGO = R.CODIGO_AG"
    " WHERE R.UNIDADE = B.CODLO AND A.DATAE BETWEEN R.DTINI AND COALESCE(R.DTFIM, A.DATAE))";

// Placeholders: %1 is the authorizer subquery, %2 and %3 are the period's bounds, and %4 is the
// entity condition. Rows are ordered by unit, then commitment number.
const char *const kSelect =
    "SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA,"
    " B.PROJATIV, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO,"
    " T.COD_TCE AS \"DESDOBRO_TCE\", A.LICIT, A.PROCLIC AS NUMLIC, A.NEMPG, A.TPEM, A.DATAE,"
    " A.VADEM, C.INSMF, C.CODTIP, C.CODIF, A.PRODU, A.VINGRUPO, B.FONGRUPO, %1 AS AG_CPF"
    " FROM DESPES A"
    " JOIN DESDIS B ON B.FICHA = A.FICHA"
    " JOIN DESFOR C ON C.CODIF = A.CODIF"
    " JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO"
    " LEFT JOIN CADOBRA O ON O.SEQUENCIAL = A.CODOBRA"
    " LEFT JOIN TABCATEC T ON T.CATEC = A.CATEC"
    " WHERE A.VADEM > 0 AND B.EXTRA = 'N' AND A.DATAE BETWEEN %2 AND %3 %4"
    " ORDER BY B.CODLO, A.NEMPG";

} // namespace

// The authorizer subquery yields one value per row only while a single CPF covers the date. More
// than one makes the statement fail, and EmpenhoseRP turns that failure into a message from
// overlappingTerms().
std::optional<LayoutQuery> Empenhos::query(const RunContext &run) const
{
    const QString sql = QString::fromLatin1(kSelect).arg(
        QString::fromLatin1(kAuthorizer), run.period.sqlFrom(), run.period.sqlTo(),
        run.entities.conditionFor(QStringLiteral("B.EMPRESA")));
    return LayoutQuery{sql, {}};
}

// Repeats the main statement's filter and keeps the commitments whose unit has more than one
// distinct CPF covering the date. FIRST 1 means only one unit and date are named, with the date as
// dd/MM/yyyy. No such row gives an empty string.
QString Empenhos::overlappingTerms(QueryRunner &queries, const RunContext &run)
{
    const QString sql =
        QStringLiteral("SELECT FIRST 1 B.CODLO AS UNIDADE, A.DATAE FROM DESPES A"
                       " JOIN DESDIS B ON B.FICHA = A.FICHA"
                       " WHERE A.VADEM > 0 AND B.EXTRA = 'N' AND A.DATAE BETWEEN %1 AND %2 %3"
                       " AND (SELECT COUNT(DISTINCT G.CPF) FROM TCEPI_ORDENADOR R"
                       " JOIN TCEPI_AGENTEPOLITICO G ON G.CODIGO = R.CODIGO_AG"
                       " WHERE R.UNIDADE = B.CODLO"
                       " AND A.DATAE BETWEEN R.DTINI AND COALESCE(R.DTFIM, A.DATAE)) > 1")
            .arg(run.period.sqlFrom(), run.period.sqlTo(),
                 run.entities.conditionFor(QStringLiteral("B.EMPRESA")));
    const QList<QSqlRecord> rows = queries.select(LayoutQuery{sql, {}});
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("Existem mais de um Ordenador de Despesa para a Unidade Orçamentária "
                          "[%1] em %2.\r\n\r\nCorrija nesse módulo em \"Cadastro\" >\"Ordenadores "
                          "por Unidade Orçamentária\"")
        .arg(fields::text(rows.first(), "UNIDADE").trimmed(),
             fields::date(rows.first(), "DATAE").toString(QStringLiteral("dd/MM/yyyy")));
}

// Runs every test without stopping at the first failure, then stores the derived values for
// write().
void Empenhos::check(const QSqlRecord &r, LayoutScope &scope)
{
    using fields::text;
    namespace rules = CommitmentRules;
    const RunContext &run = scope.run();
    const QString nempg = text(r, "NEMPG");
    const QString empresa = text(r, "EMPRESA");
    const QString elemento = text(r, "ELEMENTO");
    const auto error = [&](const QString &id, const QString &message, const QString &where) {
        scope.error(kSeq, kTipo, id, message, where);
    };

    const rules::BiddingProcess process =
        rules::biddingProcess(text(r, "NUMLIC"), run.exerciseYear);
    const QString nature =
        rules::natureText(text(r, "CATEGORIA"), text(r, "GRUPO"), text(r, "MODALIDADE"), elemento);
    const rules::Creditor creditor = rules::creditor(text(r, "CATEGORIA"), text(r, "GRUPO"),
                                                     elemento, text(r, "INSMF"), text(r, "CODTIP"));
    if (creditor.invalid) {
        error(text(r, "CODIF"), QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
              QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));
    }
    // A blank CPF after cleaning and trimming means no authorizer term covers the commitment's
    // date.
    if (util::LIMPA_TEXTO(text(r, "AG_CPF")).trimmed().isEmpty()) {
        error(text(r, "UNIDADE"), QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"),
              QStringLiteral("INFORME NESSE MÓDULO NO MENU \"CADASTROS AUXILIARES\"> \"CADASTRO DE "
                             "ORDENADORES DE DESPESA\""));
    }
    Values v;
    // Modality 9 is also Values' default. The second argument to processNumber() is true for every
    // other modality.
    v.modality = rules::modalityOfCommitment(text(r, "LICIT"));
    if (!rules::processNumber(process.number, v.modality != 9, v.processNumber)) {
        error(nempg, QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO INVÁLIDO: ") + process.number,
              kWhereExpense);
    }
    // A process number that comes out as "000000" is paired with year "0000"; otherwise the year
    // from NUMLIC is kept.
    v.processYear =
        v.processNumber == QLatin1String("000000") ? QStringLiteral("0000") : process.year;
    v.creditor = creditor.identity;
    // Every cut to the description is collected, and all of them are reported in one error.
    CutValues cut;
    v.description = rules::description(text(r, "PRODU"), &cut);
    if (!cut.isEmpty())
        error(nempg, cut.message(), kWhereExpense);
    // The codes are checked against the court tables. Each invalid flag raises its own error, and
    // the record's values are still stored.
    const CommitmentElements::Codes codes = CommitmentElements::codes(r, m_tables);
    v.subElement = codes.subElement.code;
    if (codes.subElement.invalid) {
        error(nempg,
              QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + nature +
                  QStringLiteral(" (") + codes.subElement.code +
                  QStringLiteral(") ] NA ENTIDADE  ") + empresa + QStringLiteral(" NÃO É VÁLIDO"),
              kWhereExpense);
    }
    if (codes.sourceInvalid) {
        error(nempg,
              QStringLiteral("FONTE DE RECURSO INFORMADA NO EMPENHO - [") + codes.source +
                  QStringLiteral(" ] NA ENTIDADE  ") + empresa + QStringLiteral(" NÃO É VÁLIDO"),
              kWhereExpense);
    }
    if (codes.applicationInvalid) {
        error(nempg,
              QStringLiteral("CÓDIGO DE APLICAÇÃO INFORMADO NO EMPENHO - [") + codes.application +
                  QStringLiteral(" ] NA ENTIDADE  ") + empresa + QStringLiteral(" NÃO É VÁLIDO"),
              kWhereExpense);
    }
    // m_values is replaced whole, only after every test has run.
    m_values = v;
}

// Element order follows the court's schema, and values worked out in check() come from m_values.
void Empenhos::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    using util::CODIGO_XML;
    const QString elemento = text(r, "ELEMENTO");
    const QDate date = fields::date(r, "DATAE");
    doc.beginElement(QStringLiteral("Empenho"));
    CommitmentElements::writeClassification(r, doc);
    doc.textElement(QStringLiteral("tipoFontRecurso"), CODIGO_XML(text(r, "FONGRUPO"), 3));
    doc.textElement(QStringLiteral("codigoSubeDespesa"),
                    CommitmentRules::subElementCode(elemento, m_values.subElement));
    // The issue year comes from the commitment's date, not from the run's exercise year.
    doc.textElement(QStringLiteral("anoEmisEmpenho"), date.toString(QStringLiteral("yyyy")));
    // The number is first formatted by the run's TipoNEMPG, then given to CODIGO_XML with width 7.
    doc.textElement(QStringLiteral("numeroEmpenho"),
                    CODIGO_XML(util::FORMATA_EMPENHO(text(r, "NEMPG"), run.TipoNEMPG), 7));
    doc.textElement(QStringLiteral("dataEmisEmpenho"), util::FORMATA_DATA(date));
    doc.textElement(QStringLiteral("tipoModaLicitacao"), QString::number(m_values.modality));
    CommitmentElements::writeBiddingProcess(doc, m_values.processNumber, m_values.processYear);
    doc.textElement(QStringLiteral("historicoEmpenho"), m_values.description);
    doc.textElement(QStringLiteral("cpfOrdeDespesa"),
                    CODIGO_XML(util::LIMPA_TEXTO(text(r, "AG_CPF")), 11));
    doc.textElement(QStringLiteral("cpfCnpjCredor"), m_values.creditor);
    doc.textElement(QStringLiteral("codigoAplicacao"), CODIGO_XML(text(r, "VINGRUPO"), 3));
    doc.textElement(QStringLiteral("tipoEmpenho"),
                    CommitmentRules::kindOfCommitment(text(r, "TPEM")));
    doc.textElement(QStringLiteral("valorEmpenho"), CommitmentRules::money(text(r, "VADEM")));
    doc.endElement();
}

} // namespace zolt::sagres
