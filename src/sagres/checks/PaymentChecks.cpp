/*
 * Checks the period's payments before generation. authorizers finds units that have more than one
 * expense authorizer at a commitment's date. apportionedPayments finds paid orders whose
 * apportionment is missing, and apportionedAmounts finds commitments whose apportioned sum differs
 * from what was paid. chequesPerOrder reports parcels spread over several cheques. Both
 * apportionment checks end in journalDialog, and period() builds the BETWEEN clause that every
 * query uses.
 */
#include "sagres/checks/PaymentChecks.h"

#include "sagres/RunContext.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/CheckReport.h"

namespace zolt::sagres {

using report::ReportColumn;
using report::ReportLine;
using report::ReportRow;
using shell::MessageIcon;

namespace {

// The value for the first button of journalDialogButtons, also passed to choose as the default.
constexpr int kWillDo = 0;
// The value for the second button.
constexpr int kAlreadyDone = 1;
// Passed to choose as the value for a dialog closed without a button.
constexpr int kClosed = -1;

// Menu directions appended to both apportionment messages.
const QString kApportionMenu = QStringLiteral(
    "\rEntre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
    "\"6-Efetuar Rateio dos cheques p/ empenhos\"");

// Leading and trailing spaces let the clause sit between "WHERE" and "AND" with no extra spacing:
// " A.DATAE BETWEEN <from> AND <to> ".
QString period(const CheckContext &c, const QString &column)
{
    return QStringLiteral(" ") + column + QStringLiteral(" BETWEEN ") + c.run.period.sqlFrom() +
           QStringLiteral(" AND ") + c.run.period.sqlTo() + QStringLiteral(" ");
}

// The "DIARIO TCE" dialog. Returns the verdict; alreadyDoneText is shown when the user says
// the apportionment was done.
CheckVerdict journalDialog(const CheckContext &c, const QString &text,
                           const QString &alreadyDoneText)
{
    // Three outcomes. Closed goes on with the generation. "Já efetuei" shows alreadyDoneText and
    // then stops. "Vou efetuar" stops at once.
    const int answer = c.choose(text, PaymentChecks::journalDialogTitle(),
                                PaymentChecks::journalDialogButtons(), kWillDo, kClosed);
    if (answer == kClosed)
        return CheckVerdict::go();
    if (answer == kAlreadyDone)
        c.prompter.message(alreadyDoneText, CheckContext::attentionTitle(), MessageIcon::Warning);
    return CheckVerdict::stop();
}

} // namespace

QStringList PaymentChecks::journalDialogButtons()
{
    return {QStringLiteral("&Vou efetuar!"), QStringLiteral("&Já efetuei!")};
}

// A term without an end date is a current one.
CheckVerdict PaymentChecks::authorizers(const CheckContext &c)
{
    // Keeps distinct entity and unit pairs of positive commitments in the period. A pair is kept
    // when more than one authorizer term covers a commitment's date.
    const QString sql =
        QStringLiteral("SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE FROM DESPES A INNER JOIN "
                       "DESDIS B ON B.FICHA = A.FICHA WHERE A.VADEM > 0 AND") +
        period(c, QStringLiteral("A.DATAE")) + QStringLiteral("AND B.EXTRA = 'N'") +
        c.run.entities.conditionFor(QStringLiteral("B.EMPRESA")) +
        // Only units with more than one authorizer at all can have two at a date.
        QStringLiteral(" AND B.CODLO IN (SELECT Y.UNIDADE FROM TCEPI_ORDENADOR Y GROUP BY "
                       "Y.UNIDADE HAVING COUNT(*) > 1)") +
        QStringLiteral(" AND (SELECT COUNT(*) FROM TCEPI_ORDENADOR Z INNER JOIN "
                       "TCEPI_AGENTEPOLITICO G ON G.CODIGO = Z.CODIGO_AG WHERE Z.UNIDADE = "
                       "B.CODLO AND A.DATAE BETWEEN Z.DTINI AND COALESCE(Z.DTFIM, A.DATAE)) > 1 "
                       "ORDER BY 1, 2");
    const QList<QVariantMap> rows = c.lookup.rows(sql);
    if (rows.isEmpty())
        return CheckVerdict::go();
    // The units are joined as "[X] [Y] " to be listed in the message; a unit appears once for each
    // entity that has it.
    QString units;
    for (const QVariantMap &r : rows)
        units += QStringLiteral("[") + r.value("UNIDADE").toString() + QStringLiteral("] ");
    return c.stopBox(QStringLiteral("Existem mais de um Ordenador de Despesa para a(s) "
                                    "Unidade(s) listadas abaixo:\r\n\r\n") +
                         units + QStringLiteral("\r\n\r\n") +
                         QStringLiteral("Corrija nesse módulo em \"Cadastro\" >\"Ordenadores por "
                                        "Unidade Orçamentária\"") +
                         QStringLiteral("\r\n\r\n") + QStringLiteral("Operação será cancelada!"),
                     CheckContext::attentionTitle(), MessageIcon::Warning);
}

CheckVerdict PaymentChecks::apportionedPayments(const CheckContext &c)
{
    // The same text serves the stop in (a) and the dialog in (b), which adds an extra "!".
    const QString text =
        QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") +
        kApportionMenu;
    // %1 takes the join kind. With INNER JOIN, R.ID IS NULL matches apportionment rows that lack
    // their key. With LEFT JOIN, it also matches completed orders (COMP = 'S') that have no
    // apportionment row at all.
    const QString orders = QStringLiteral(" FROM ORDPAG O %1 RATEIO_PAGAMENTO R ON R.ORDPG = "
                                          "O.ORDPG WHERE") +
                           period(c, QStringLiteral("O.DTPAG")) +
                           QStringLiteral("AND O.COMP = 'S' AND R.ID IS NULL");
    // (a) apportionment rows without their key.
    if (!c.lookup
             .rows(QStringLiteral("SELECT FIRST 1 O.ORDPG") +
                   orders.arg(QStringLiteral("INNER JOIN")))
             .isEmpty())
        return c.stopBox(text, CheckContext::stopTitle(), MessageIcon::Warning);
    // (b) orders without any apportionment.
    const QList<QVariantMap> rows = c.lookup.rows(
        QStringLiteral("SELECT O.ORDPG, O.ORDPGSEQ, O.EMPRESA") +
        orders.arg(QStringLiteral("LEFT JOIN")) + QStringLiteral(" ORDER BY O.ORDPG"));
    // No unapportioned order means the check passes.
    if (rows.isEmpty())
        return CheckVerdict::go();
    // Only the first order, in ORDPG order, is named in the follow-up message.
    const QVariantMap &first = rows.first();
    return journalDialog(c, text + QStringLiteral("!"),
                         QStringLiteral("Se o Rateio já foi efetuado. Então verifique um possível "
                                        "problema com a ORDEM DE PAGAMENTO N.") +
                             first.value("ORDPGSEQ").toString() + QStringLiteral(" ENTIDADE:") +
                             first.value("EMPRESA").toString() + QStringLiteral("!"));
}

// A commitment with apportioned payments and nothing paid in the period differs as well.
CheckVerdict PaymentChecks::apportionedAmounts(const CheckContext &c)
{
    // The two sums are taken once each, by their date indexes, and then matched.
    const QString sql =
        QStringLiteral("SELECT R.PKEMP, R.NEMPG, R.RATEIO, P.PAGO AS DESSUB, R.RATEIO - "
                       "COALESCE(P.PAGO, 0) AS DIF FROM (SELECT B.PKEMP, B.NEMPG, SUM(B.VALOR) AS "
                       "RATEIO FROM RATEIO_PAGAMENTO B WHERE") +
        period(c, QStringLiteral("B.DTLAN")) +
        QStringLiteral("AND B.ITEM <> '99999' GROUP BY B.PKEMP, B.NEMPG) R LEFT JOIN (SELECT "
                       "A.PKEMP, SUM(A.VAPAG) AS PAGO FROM DESSUB A WHERE") +
        period(c, QStringLiteral("A.DTPAG")) +
        QStringLiteral("GROUP BY A.PKEMP) P ON P.PKEMP = R.PKEMP WHERE CAST(R.RATEIO AS "
                       "NUMERIC(14,2)) <> CAST(COALESCE(P.PAGO, 0) AS NUMERIC(14,2)) ORDER BY "
                       "R.PKEMP");
    // Lists commitments whose apportioned sum in the period (item '99999' excluded) differs from
    // the paid sum when both are compared as NUMERIC(14,2). For example, 100.00 apportioned
    // against 99.99 paid gives DIF 0.01, and nothing paid gives DIF 100.00.
    const QList<QVariantMap> rows = c.lookup.rows(sql);
    if (rows.isEmpty())
        return CheckVerdict::go();
    // Only the first commitment, in PKEMP order, is named if the user says the apportionment was
    // done.
    return journalDialog(
        c,
        QStringLiteral("Foram encontrados alguns Empenhos com problemas no rateio de pagamento!") +
            kApportionMenu + QStringLiteral("!"),
        QStringLiteral("Se o Rateio já foi efetuado. Então verifique um possível problema com o "
                       "empenho N.") +
            rows.first().value("NEMPG").toString() + QStringLiteral("!"));
}

// Supplier, bank account and application code do not change which parcels are counted; they
// are joined so that a missing one never hides a parcel paid with several cheques.
CheckVerdict PaymentChecks::chequesPerOrder(const CheckContext &c)
{
    // Groups apportionment rows by unit, order, entity, commitment, parcel and year. A count above
    // 1 means one parcel has several rows. DESCONTO rows and commitments without a positive value
    // are left out.
    const QString sql =
        QStringLiteral("SELECT C.CODLO, A.ORDPG, A.EMPRESA, A.NEMPG, A.NUMSUB, EXTRACT(YEAR FROM "
                       "A.DTLAN) AS ANO, COUNT(*) AS QTD FROM RATEIO_PAGAMENTO A INNER JOIN "
                       "DESPES B ON B.PKEMP = A.PKEMP LEFT JOIN DESFOR D ON D.CODIF = B.CODIF "
                       "INNER JOIN DESDIS C ON C.FICHA = B.FICHA LEFT JOIN DESCON E ON E.CONTA = "
                       "A.CONTA LEFT JOIN VINCODIGO G ON G.VINGRUPO = B.VINGRUPO AND G.VINCODIGO "
                       "= B.VINCODIGO WHERE") +
        period(c, QStringLiteral("A.DTLAN")) +
        QStringLiteral("AND B.VADEM > 0 AND A.CHEQN <> 'DESCONTO'") +
        c.run.entities.conditionFor(QStringLiteral("C.EMPRESA")) +
        QStringLiteral(" GROUP BY C.CODLO, A.ORDPG, A.EMPRESA, A.NEMPG, A.NUMSUB, EXTRACT(YEAR "
                       "FROM A.DTLAN) HAVING COUNT(*) > 1 ORDER BY A.EMPRESA, A.ORDPG, A.NUMSUB");
    const QList<QVariantMap> rows = c.lookup.rows(sql);
    if (rows.isEmpty())
        return CheckVerdict::go();
    // The message comes first, then the report, then the question.
    c.prompter.message(
        QStringLiteral("Reveja os pagamentos efetuado com vários cheque ou várias \rcontas numa "
                       "mesma ordem de pagamento. Faça uma parcela para \rcada cheque e/ou conta "
                       "individualmente.\r\rA seguir será demostrado um relatório com as Ordens "
                       "de pagamentos que \restão nessa situação"),
        CheckContext::attentionTitle(), MessageIcon::Information);
    report::ReportDocument doc = c.reportFrame(
        QStringLiteral("Relação de Ordens de Pagamentos com mais de um CHEQUE cadastrado"));
    doc.columns = {ReportColumn{QStringLiteral("Entidade"), 1},
                   ReportColumn{QStringLiteral("Ordem Pag."), 1, Qt::AlignRight},
                   ReportColumn{QStringLiteral("Ano"), 1, Qt::AlignRight},
                   ReportColumn{QStringLiteral("Empenho"), 1.2},
                   ReportColumn{QStringLiteral("Parcela"), 1, Qt::AlignRight},
                   ReportColumn{QStringLiteral("Qtd. de Cheques"), 1.2, Qt::AlignRight}};
    for (const QVariantMap &r : rows) {
        doc.rows.append(ReportRow{
            QString(),
            {ReportLine{{CheckReport::text(r.value("EMPRESA")), CheckReport::text(r.value("ORDPG")),
                         CheckReport::text(r.value("ANO")), CheckReport::text(r.value("NEMPG")),
                         CheckReport::text(r.value("NUMSUB")),
                         CheckReport::text(r.value("QTD"))}}}});
    }
    c.showReport(doc);
    // The user decides whether the run stops.
    return c.askToStop(QStringLiteral("Deseja interromper a exportação dos Arquivos ?"),
                       CheckContext::attentionTitle(), MessageIcon::Question, true);
}

} // namespace zolt::sagres
