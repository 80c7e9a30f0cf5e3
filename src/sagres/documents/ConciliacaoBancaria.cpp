/*
 * Produces the bank reconciliation layout: the month's items, selected through ConciliacaoItem for
 * the period's last day, are checked and then written with sequential IDs that continue from the
 * highest ID already used. prepare runs once, from whichever of noRecords or check comes first; it
 * reads the last ID and whether January is recorded, then opens the reconciliation in the shared
 * SendMarks. write adds each written item to those marks.
 */
#include "sagres/documents/ConciliacaoBancaria.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/ConciliacaoItem.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/RecordFields.h"
#include "sagres/documents/SendMarks.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/NumberRoutines.h"
#include "util/TextRoutines.h"

#include <algorithm>

namespace zolt::sagres {

std::optional<LayoutQuery> ConciliacaoBancaria::query(const RunContext &run) const
{
    return ConciliacaoItem::query(run, run.period.lastDay());
}

// GRAVA_ConciliacaoBancaria's first steps: the last number used (the generator may lag behind
// the table) and whether January is recorded for the entity.
void ConciliacaoBancaria::prepare(LayoutScope &scope)
{
    // The flag makes repeated calls from check cheap and keeps m_lastId from being reset between
    // records.
    if (m_prepared)
        return;
    m_prepared = true;
    const RunContext &run = scope.run();
    const QList<QSqlRecord> last = scope.select(
        {QStringLiteral("SELECT GEN_ID(GEN_SAGRES_CONCILIA_ID, 0) AS GERADOR,"
                        " (SELECT MAX(ID) FROM SAGRES_CONCILIA) AS MAIOR FROM RDB$DATABASE"),
         {}});
    if (!last.isEmpty()) {
        // The larger of the generator and the table's maximum wins: generator 40 and MAX(ID) 52
        // start numbering at 53.
        m_lastId = std::max(last.first().value(QStringLiteral("GERADOR")).toDouble(),
                            last.first().value(QStringLiteral("MAIOR")).toDouble());
    }
    bool januaryFirst = false;
    if (!run.period.isJanuary()) {
        // januaryFirst is true when no row for the entity carries REF "01." plus the exercise
        // year; in January it stays false.
        januaryFirst =
            scope
                .select({QStringLiteral("SELECT FIRST 1 ID FROM SAGRES_CONCILIA"
                                        " WHERE REF = ? AND EMPRESA = ?"),
                         {QStringLiteral("01.") + run.exerciseYear, run.entity.trimmed().toInt()}})
                .isEmpty();
    }
    m_marks.beginReconciliation(ConciliacaoItem::reference(run.period.lastDay()), run.entity,
                                januaryFirst);
}

void ConciliacaoBancaria::noRecords(LayoutScope &scope)
{
    prepare(scope);
}

void ConciliacaoBancaria::check(const QSqlRecord &r, LayoutScope &scope)
{
    prepare(scope);
    const RunContext &run = scope.run();
    const QString kind = QStringLiteral("CONCILIAÇÃO BANCARIA");
    CutValues cut;
    const ConciliacaoItem item = ConciliacaoItem::fromRecord(r, run, run.period.lastDay(), &cut);
    // fromRecord's TIPOCONTA "X" is taken here as an account with no PI classification.
    if (item.TIPOCONTA == QLatin1String("X")) {
        scope.error(7, kind, fields::text(r, "CONTA"), QStringLiteral("CLASSIF. PI NÃO INFORMADA"),
                    QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO"));
    }
    // The formatted amount is fitted to 16 characters only to learn whether it would be cut; the
    // fitted text itself is thrown away.
    cut.fit(amount(item), 16, QStringLiteral("VALOR"));
    if (!cut.isEmpty()) {
        // An account has many items: the item is named by its account and date.
        scope.error(7, kind,
                    fields::text(r, "CONTA") + QLatin1Char(' ') +
                        item.DATAFATO.toString(QStringLiteral("dd/MM/yyyy")),
                    cut.message(),
                    QStringLiteral("CORRIJA NO MODULO CONTAS O LANÇAMENTO DA CONCILIAÇÃO"));
    }
}

QString ConciliacaoBancaria::amount(const ConciliacaoItem &item)
{
    return util::VALOR_XML(util::FORMATA_DECIMAIS(2, item.VALOR), 16);
}

void ConciliacaoBancaria::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    ConciliacaoItem item = ConciliacaoItem::fromRecord(r, run, run.period.lastDay());
    // Each written item takes the next ID after m_lastId as prepare left it, and goes into the
    // marks with that ID.
    item.ID = ++m_lastId;
    m_marks.addReconciliation(item);

    QString type;
    // From 2015, cash items (bank "000") send type "0" and the others send their stored TIPOCONTA;
    // before 2015, a blank or "0" type takes the run's default.
    if (run.yearNumber() >= 2015) {
        type = item.BANCO != QLatin1String("000") ? item.TIPOCONTA : QStringLiteral("0");
    } else {
        const QString stored = item.TIPOCONTA.trimmed();
        type = stored.isEmpty() || stored == QLatin1String("0") ? run.defaultBankAccountType
                                                                : item.TIPOCONTA;
    }
    doc.beginElement(QStringLiteral("ConciliacaoBancaria"));
    doc.textElement(QStringLiteral("codigoBanco"), item.BANCO);
    doc.textElement(QStringLiteral("codigoAgencia"), item.AGENCIA);
    doc.textElement(QStringLiteral("numeroContBancaria"), item.CONTA);
    doc.textElement(QStringLiteral("tipoContBancaria"), type);
    // m_lastId is a double, so the ID is printed without decimals before it is formatted to eight
    // characters.
    doc.textElement(QStringLiteral("numeroSequencial"),
                    util::CODIGO_XML(QString::number(item.ID, 'f', 0), 8));
    doc.textElement(QStringLiteral("tipoConcBancaria"), item.TIPOCONCILIA);
    doc.textElement(QStringLiteral("descricaoSobrValoConciliado"), item.DESCRICAO);
    doc.textElement(QStringLiteral("dataFatoConciliado"), util::FORMATA_DATA(item.DATAFATO));
    doc.textElement(QStringLiteral("numeroChequedocumento"), item.CHEQUE);
    doc.textElement(QStringLiteral("numeroDocDebiAutomatico"), item.DOC);
    doc.textElement(QStringLiteral("valorConciliado"), util::ESPACOS_DIREITA(16, amount(item)));
    doc.endElement();
}

} // namespace zolt::sagres
