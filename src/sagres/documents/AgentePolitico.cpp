/*
 * Selects the political agents from TCEPI_AGENTEPOLITICO, checks each record and writes it as an
 * AgentePolitico element. query limits the registration date to the run's period, check logs one
 * error per broken rule under sequence 11, and noRecords complains only in January, when an empty
 * result means no agent was ever registered.
 */
#include "sagres/documents/AgentePolitico.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/RecordFields.h"
#include "util/CpfCnpj.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

const QString kKind = QStringLiteral("AGENTE POLITICO");
const QString kWhere =
    QStringLiteral("INFORME NESSE MODULO CADASTRO AUXILIARES MENU AGENTES POLITICOS");

} // namespace

std::optional<LayoutQuery> AgentePolitico::query(const RunContext &run) const
{
    // January takes every agent registered up to the period's end, so the first month carries the
    // whole register; later months take only those dated inside the period.
    const QString filter =
        run.period.isJanuary()
            ? QStringLiteral(" AND (DATA <= ") + run.period.sqlTo() + QStringLiteral(")")
            : QStringLiteral(" AND (DATA >= ") + run.period.sqlFrom() +
                  QStringLiteral(" AND DATA <= ") + run.period.sqlTo() + QStringLiteral(")");
    // No values are bound: the period's dates are appended to the SQL as text, and rows with a
    // null TIPO never reach check.
    return LayoutQuery{
        QStringLiteral("SELECT CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, DATA"
                       " FROM TCEPI_AGENTEPOLITICO WHERE (NOT TIPO IS NULL) ") +
            filter,
        {}};
}

void AgentePolitico::noRecords(LayoutScope &scope)
{
    // Outside January an empty result only means nobody was registered in the month, which is not
    // an error.
    if (!scope.run().period.isJanuary())
        return;
    scope.error(11, kKind, QString(),
                QStringLiteral("NENHUM AGENTE POLITICO CADASTRADO OU DATA NÃO INFORMADA!"), kWhere);
}

void AgentePolitico::check(const QSqlRecord &r, LayoutScope &scope)
{
    const QString cpf = fields::text(r, "CPF");
    // Every failed rule logs its own message keyed by the untrimmed CPF, so one record can log
    // several errors; check never stops at the first.
    auto fail = [&](const QString &message) { scope.error(11, kKind, cpf, message, kWhere); };
    const QString kind = fields::text(r, "TIPO").trimmed();
    // Kind 6, fund manager, is not an agent the court's table knows.
    if (kind.isEmpty() || kind == QLatin1String("6"))
        fail(QStringLiteral("TIPO INVÁLIDO OU NÃO INFORMADO"));
    if (!util::DATA_VALIDA(fields::date(r, "DATA")))
        fail(QStringLiteral("DATA DE CADASTRO INVALIDA"));
    if (fields::isBlank(r, "EMAIL"))
        fail(QStringLiteral("EMAIL NO CADASTRO INVALIDA"));
    if (!util::CpfCnpj::isValidCpf(cpf.trimmed()))
        fail(QStringLiteral("CPF AGENTE POLITICO INVALIDO"));
    if (fields::isBlank(r, "RG"))
        fail(QStringLiteral("RG NO CADASTRO INVALIDA"));
    if (fields::isBlank(r, "ORGAO"))
        fail(QStringLiteral("ORGAO EXPEDITOR NO CADASTRO INVALIDA"));
}

void AgentePolitico::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    using fields::text;
    doc.beginElement(QStringLiteral("AgentePolitico"));
    // CPF and RG both go through CODIGO_XML with width 11, while the remaining text fields are
    // only cleaned by LIMPA_TEXTO.
    doc.textElement(QStringLiteral("cpfAgenPolitico"), util::CODIGO_XML(text(r, "CPF"), 11));
    doc.textElement(QStringLiteral("numeroRgAgenPolitico"), util::CODIGO_XML(text(r, "RG"), 11));
    doc.textElement(QStringLiteral("orgaoExpedidor"), util::LIMPA_TEXTO(text(r, "ORGAO")));
    doc.textElement(QStringLiteral("nome"), util::LIMPA_TEXTO(text(r, "NOME")));
    doc.textElement(QStringLiteral("email"), util::LIMPA_TEXTO(text(r, "EMAIL")));
    // TIPO is written as stored, with no formatting.
    doc.textElement(QStringLiteral("tipoAgenPolitico"), text(r, "TIPO"));
    doc.endElement();
}

} // namespace zolt::sagres
