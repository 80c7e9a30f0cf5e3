/*
 * Builds the bank-account register and guards the cash accounts behind it. checkCashAccounts runs
 * before the layout: it lists cash accounts (BALCO_TCE starting 111110100) whose CLASSPI is not
 * '0', logs each one and may ask the user to stop. Its result comes back through
 * setCashAccountFault, so check then marks every record's scope with errors. query sends the
 * non-cash accounts plus one synthetic CONTA CAIXA row; write fills the account type, falling back
 * to the run's default before 2015.
 */
#include "sagres/documents/CadastroContas.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/SilentAbort.h"
#include "sagres/documents/RecordFields.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

const int kSeq = 5;
const QString kKind = QStringLiteral("CADASTRO DE CONTA BANCARIA");

bool isCash(const QString &balcoTce)
{
    // Only the digits count, so a formatted code such as 1.1.1.1.1.01.00 still matches.
    return util::SO_NUMEROS(balcoTce) == QLatin1String("111110100");
}

} // namespace

QString CadastroContas::cashQuestion()
{
    return QStringLiteral("Erro na Classificação da Conta Caixa, Será Necessário Corrigir e "
                          "Relançar o Diário.\r\n\r\nDeseja Interromper a Geração dos Arquivos?");
}

bool CadastroContas::checkCashAccounts(LayoutScope &scope, const StopQuestion &askStop)
{
    const RunContext &run = scope.run();
    // CLASSPI is text: compared as text, so that a letter typed there cannot break the query.
    const LayoutQuery cash{
        QStringLiteral("SELECT DESCON.CONTA, DESCON.RECUR, DESCON.EMPRESA, DESCON.CLASSPI"
                       " FROM DESCON WHERE DESCON.BALCO_TCE LIKE '111110100%'"
                       " AND TRIM(DESCON.CLASSPI) <> '0'") +
            run.entities.conditionFor(QStringLiteral("DESCON.EMPRESA")),
        {}};
    // From 2015 every listed account is an error; before 2015 they are errors only when the run's
    // default account type is not "1".
    const bool from2015 = run.yearNumber() >= 2015;
    const bool classWrong = run.defaultBankAccountType.trimmed() != QLatin1String("1");
    bool logged = false;
    for (const QSqlRecord &r : scope.select(cash)) {
        if (!from2015 && !classWrong)
            continue;
        scope.error(kSeq, kKind, fields::text(r, "CONTA"),
                    QStringLiteral("CLASSIF. PI INVÁLIDA PARA CONTA CAIXA, ENTIDADE [") +
                        fields::text(r, "EMPRESA") + QStringLiteral("]"),
                    QStringLiteral("NO CONTAS, CONTAS CORRENTES, MANUTENCAO, MUDE PARA O TIPO "
                                   "\"CONTA PADRÃO\", ATENÇÃO: SERÁ NECESSÁRIO REFAZER OS "
                                   "LANÇAMENTOS DO DIÁRIO/RAZÃO."));
        logged = true;
    }
    // From 2015 the question follows what was logged; before, it follows classWrong even when no
    // rows came back. For example, 2014 with default type "2" and no rows logs nothing, yet the
    // user is still asked.
    const bool ask = from2015 ? logged : classWrong;
    // An empty askStop skips the question and the run goes on.
    if (ask && askStop && askStop(cashQuestion()))
        throw SilentAbort();
    return logged;
}

std::optional<LayoutQuery> CadastroContas::query(const RunContext &run) const
{
    QString sql = QStringLiteral("SELECT DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR,"
                                 " DESCON.BALCO_TCE, DESCON.EMPRESA, DESCON.CONTAC, DESCON.CLASSPI"
                                 " FROM DESCON WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' ");
    // The period condition is built once and used twice: in the main WHERE outside January and
    // inside the EXISTS guarding the cash row.
    const QString period = QStringLiteral("DESCON.DT_INSERIR >= ") + run.period.sqlFrom() +
                           QStringLiteral(" AND DESCON.DT_INSERIR<= ") + run.period.sqlTo();
    if (!run.period.isJanuary())
        sql += QStringLiteral("AND (") + period + QStringLiteral(")");
    sql += run.entities.conditionFor(QStringLiteral("DESCON.EMPRESA"));
    // One "CONTA CAIXA" stands for the entity's cash accounts: always in January, later only
    // when a cash account was inserted in the month.
    sql += QStringLiteral(" UNION SELECT '000000000000', '000', '000000', 'CONTA CAIXA',"
                          " '111110100', CAST(? AS INTEGER), '000000000000', '0'"
                          " FROM RDB$DATABASE");
    if (!run.period.isJanuary()) {
        sql += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM DESCON"
                              " WHERE DESCON.BALCO_TCE LIKE '111110100%' AND ") +
               period + QStringLiteral(")");
    }
    // The one bound value fills CAST(? AS INTEGER) in the cash row, so that row carries the run's
    // entity in EMPRESA; a non-numeric entity code becomes 0 through toInt.
    return LayoutQuery{sql, {run.entity.trimmed().toInt()}};
}

void CadastroContas::check(const QSqlRecord &r, LayoutScope &scope)
{
    // m_cashFault is set before the layout runs, so every record then marks the scope with errors,
    // even one that passes its own checks.
    if (m_cashFault)
        scope.setState(StatusState::WithErrors);
    const QString id = fields::text(r, "CONTA");
    const QString where =
        QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO");
    auto fail = [&](const QString &message) { scope.error(kSeq, kKind, id, message, where); };
    // Cash rows, the synthetic CONTA CAIXA among them, skip the bank checks because they carry
    // zeroed bank and agency.
    if (!isCash(fields::text(r, "BALCO_TCE"))) {
        const QString bank = util::SO_NUMEROS(fields::text(r, "BANCO"));
        // A bank with no digits passes; only a present number that is all zeros, such as "000",
        // fails.
        if (!bank.isEmpty() && bank.toLongLong() == 0)
            fail(QStringLiteral("NUMERO DO BANCO INVALIDO"));
        if (fields::isBlank(r, "AGENCIA"))
            fail(QStringLiteral("NUMERO DA AGENCIA INVALIDO"));
        // A title shorter than five characters fails, e.g. "BB".
        if (fields::isBlank(r, "RECUR") || fields::text(r, "RECUR").size() < 5)
            fail(QStringLiteral("TITULO DA CONTA INVALIDO"));
        if (fields::isBlank(r, "CLASSPI"))
            fail(QStringLiteral("CLASSIF. PI NÃO INFORMADA"));
    }
    // This applies to cash rows too; the synthetic row's twelve zeros pass.
    if (id.size() < 2)
        fail(QStringLiteral("CONTA INVÁLIDA, DEVE TER MAIS DE 1 DIGITO"));
}

void CadastroContas::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::text;
    const QString bank = util::CODIGO_XML(text(r, "BANCO"), 3);
    QString type = text(r, "CLASSPI");
    // Before 2015 a bank coded "000", like the cash row, takes the run's default account type
    // instead of CLASSPI; from 2015 CLASSPI is sent as stored.
    if (run.yearNumber() < 2015 && bank == QLatin1String("000"))
        type = run.defaultBankAccountType;
    doc.beginElement(QStringLiteral("CadastroContaBancaria"));
    doc.textElement(QStringLiteral("codigoBanco"), bank);
    doc.textElement(QStringLiteral("codigoAgencia"),
                    util::CODIGO_XML(util::AGENCIA_SEM_DIGITO(text(r, "AGENCIA")), 6));
    doc.textElement(QStringLiteral("numeroContBancaria"),
                    util::CODIGO_XML(util::CONTA_COM_DIGITO(text(r, "CONTA")), 12));
    doc.textElement(QStringLiteral("tipoContBancaria"), type);
    doc.textElement(QStringLiteral("descricaoContBancaria"), util::LIMPA_TEXTO(text(r, "RECUR")));
    doc.endElement();
}

} // namespace zolt::sagres
