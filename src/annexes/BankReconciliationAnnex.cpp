#include "annexes/BankReconciliationAnnex.h"

#include "annexes/AnnexLines.h"

namespace zolt::annexes {

using report::SectionBuilder;
using report::TableColumn;
using report::TableLine;

namespace {
// These are indices into the summed columns given to SectionBuilder: Debit is the first ("DEBIT")
// and Credit the second ("CREDIT").
enum Sum { Debit, Credit };

// A missing or non-numeric GRUPO reads as 0, which groupText prints as "0".
int groupOf(const Annex::Row &row)
{
    return row.value(QStringLiteral("GRUPO")).toInt();
}
} // namespace

// Only groups 2 to 4 have a description. Any other group prints its number, so 5 prints "5".
QString BankReconciliationAnnex::groupText(int group)
{
    switch (group) {
    case 2:
        return QStringLiteral("Depósitos Contabilizados e não Creditados em Banco");
    case 3:
        return QStringLiteral("Cheques Emitidos e ainda não debitados pelo Banco");
    case 4:
        return QStringLiteral("Importancias Debitadas pelo Banco e não correspondidas");
    default:
        return QString::number(group);
    }
}

// Five columns: date, document, the wide description, then the right-aligned debit and credit.
QList<TableColumn> BankReconciliationAnnex::columns() const
{
    return {TableColumn{1.2, Qt::AlignLeft}, TableColumn{1.2, Qt::AlignLeft},
            TableColumn{5, Qt::AlignLeft}, TableColumn{1.6, Qt::AlignRight},
            TableColumn{1.6, Qt::AlignRight}};
}

AnnexQuery BankReconciliationAnnex::query(const AnnexSelection &selection) const
{
    // The month's end goes as a date, not as text the engine would have to read in a format.
    AnnexQuery query;
    query.sql = QStringLiteral(
        "SELECT BC.BANCO, BC.NOME, CC.CONTA, CC.GRUPO, CC.DATA, CC.CHEQUE, CC.CREDIT, CC.DEBIT, "
        "CC.SALDO FROM CONCILIACAO(?) CC "
        "INNER JOIN DESCON DC ON DC.CONTA = CC.CONTA "
        "INNER JOIN BANCOS BC ON DC.BANCO = BC.BANCO "
        "WHERE DC.VINGRUPO IS NOT NULL");
    // This date is the argument of CONCILIACAO(?), so it must stay the first value. Each filter
    // below appends its value in the same order as its "?" in the SQL.
    query.values = {selection.period.DtFim()};
    // An empty group still leaves out the accounts without one.
    if (!selection.linkGroup.isEmpty()) {
        // STARTING WITH matches a prefix, so "10" also selects "101".
        query.sql += QStringLiteral(" AND DC.VINGRUPO STARTING WITH ?");
        query.values << selection.linkGroup;
    }
    if (!selection.linkCode.isEmpty()) {
        query.sql += QStringLiteral(" AND DC.VINCODIGO STARTING WITH ?");
        query.values << selection.linkCode;
    }
    if (!selection.account.trimmed().isEmpty()) {
        query.sql += QStringLiteral(" AND DC.CONTA = ?");
        query.values << selection.account.trimmed();
    }
    // Only a non-consolidated selection is restricted to one company.
    if (!selection.consolidated()) {
        query.sql += QStringLiteral(" AND DC.EMPRESA = ?");
        query.values << selection.entity();
    }
    // Date and cheque order the items within each group. The account footer's final balance is
    // read from the last row, so this order decides which SALDO is shown there.
    query.sql += QStringLiteral(" ORDER BY CC.CONTA, CC.GRUPO, CC.DATA, CC.CHEQUE");
    return query;
}

SectionBuilder BankReconciliationAnnex::builder(const AnnexSelection &) const
{
    // Each detail line shows date, cheque, group text and debit. The credit cell is left empty for
    // groups 3 and 4.
    SectionBuilder builder({QStringLiteral("DEBIT"), QStringLiteral("CREDIT")}, [](const Row &r) {
        const int group = groupOf(r);
        TableLine line;
        line.cells = {lines::date(r.value(QStringLiteral("DATA"))),
                      lines::cell(r.value(QStringLiteral("CHEQUE")).toString()),
                      lines::cell(groupText(group)),
                      lines::money(r.value(QStringLiteral("DEBIT")), true),
                      showsCredit(group) ? lines::money(r.value(QStringLiteral("CREDIT")), true)
                                         : lines::cell(QString())};
        return line;
    });
    SectionBuilder::Level account;
    account.key = [](const Row &r) { return r.value(QStringLiteral("CONTA")).toString(); };
    // Each account starts on a page of its own.
    account.newPage = true;
    // The title spans the first three columns, for example "Nº DA CONTA / BANCO: 123 / name". It
    // is followed by the opening balance taken from the first row's SALDO.
    account.header = [](const SectionBuilder::Group &g) {
        TableLine title;
        title.cells = {lines::bold(QStringLiteral("Nº DA CONTA / BANCO: ") + g.key.trimmed() +
                                       QStringLiteral(" / ") +
                                       g.first->value(QStringLiteral("NOME")).toString().trimmed(),
                                   3),
                       lines::bold(QStringLiteral("SALDO INICIAL: ")),
                       lines::money(g.first->value(QStringLiteral("SALDO")))};
        title.ruleBelow = true;
        return QList<TableLine>{title};
    };
    // The final balance is the last row's SALDO, with the first three columns left blank under the
    // title.
    account.footer = [](const SectionBuilder::Group &g) {
        TableLine end;
        end.cells = {lines::cell(QString(), 3), lines::bold(QStringLiteral("SALDO FINAL: ")),
                     lines::money(g.last->value(QStringLiteral("SALDO")))};
        end.ruleAbove = true;
        return QList<TableLine>{end};
    };
    builder.addLevel(account);

    SectionBuilder::Level group;
    // The key is the group number as text. hidden compares it with "1" and "6", and the footer
    // converts it back to a number for showsCredit.
    group.key = [](const Row &r) { return QString::number(groupOf(r)); };
    group.keepTogether = true;
    // Groups 1 and 6 carry the balances only.
    group.hidden = [](const SectionBuilder::Group &g) {
        return g.key == QLatin1String("1") || g.key == QLatin1String("6");
    };
    // The three headings are followed by "Valor", spanning both amount columns and centred.
    group.header = [](const SectionBuilder::Group &) {
        TableLine titles = lines::headings(
            {QStringLiteral("DATA"), QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRIÇÃO")});
        titles.cells.append(report::TableCell::spanning(QStringLiteral("Valor"), 2, true));
        titles.cells.last().alignment = Qt::AlignHCenter;
        return QList<TableLine>{titles};
    };
    // The total line sums this group's DEBIT and CREDIT. The credit total is blank for groups 3
    // and 4.
    group.footer = [](const SectionBuilder::Group &g) {
        TableLine total;
        total.cells = {lines::cell(QString(), 2), lines::bold(QStringLiteral("TOTAL")),
                       lines::money(g.sum(Debit)),
                       showsCredit(g.key.toInt()) ? lines::money(g.sum(Credit))
                                                  : lines::cell(QString())};
        // The first cell covers the date and document columns.
        total.cells[2].bold = true;
        // Both amount cells are bolded; for groups 3 and 4 the credit one is bolded even though it
        // is empty.
        total.cells[3].bold = true;
        total.ruleAbove = true;
        return QList<TableLine>{total};
    };
    builder.addLevel(group);
    return builder;
}

void BankReconciliationAnnex::complete(report::TableReport &report, const AnnexSelection &selection,
                                       const AnnexFrame &) const
{
    // The link line is added only when a group was chosen. A code chosen without a group is not
    // printed.
    if (!selection.linkGroup.isEmpty())
        report.header.linesAfterTitle.append(QStringLiteral("VINGRUPO = ") + selection.linkGroup +
                                             QStringLiteral(" VINCODIGO = ") + selection.linkCode);
}

} // namespace zolt::annexes
