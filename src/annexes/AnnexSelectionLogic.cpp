/*
 * Holds the annex window's choices and decisions without any widgets. The setters turn the list
 * texts and link boxes into an AnnexSelection for the logic's fixed year. click reads the catalog
 * row and tells the window what to do: ask for a month, show a message, open the annex's own
 * window or print now. It also records done rows and whether the link boxes show.
 */
#include "annexes/AnnexSelectionLogic.h"

#include "data/SqlGateway.h"
#include "data/SqlValue.h"

namespace zolt::annexes {

QStringList AnnexSelectionLogic::entityItems(const QSqlDatabase &db)
{
    // The consolidated item always comes first, even when TABEMPRESA has no rows.
    QStringList items{QStringLiteral("00 - CONSOLIDADO")};
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("ler as entidades"),
        QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    while (query.next())
        items << QStringLiteral("%1 - %2")
                     .arg(data::SqlValue::read(query, 0).toInt(), 2, 10, QLatin1Char('0'))
                     .arg(data::SqlValue::read(query, 1).toString().trimmed());
    data::SqlGateway::checkAfterRead(query, QStringLiteral("ler as entidades"));
    return items;
}

void AnnexSelectionLogic::setMonth(int month)
{
    // Out-of-range months give an invalid period rather than letting the AnnexPeriod constructor
    // throw.
    m_selection.period = month >= 1 && month <= 12 ? AnnexPeriod(m_year, month) : AnnexPeriod();
}

void AnnexSelectionLogic::setEntityItem(const QString &item)
{
    const QString code = item.left(2);
    // An item shorter than two characters falls back to the consolidated entity "00".
    m_selection.CodEmp = code.size() == 2 ? code : QStringLiteral("00");
}

void AnnexSelectionLogic::setLink(const QString &group, const QString &code)
{
    m_selection.linkGroup = group.trimmed();
    m_selection.linkCode = code.trimmed();
}

AnnexSelectionLogic::Step AnnexSelectionLogic::click(int row)
{
    const QList<AnnexCatalog::Entry> &entries = AnnexCatalog::entries();
    // A row outside the catalog gives Information with no text, and nothing else changes.
    if (row < 0 || row >= entries.size())
        return {Step::Information, QString(), QString(), 0};
    // The month is checked before the row's action, so even information rows ask for a month
    // first.
    if (!m_selection.period.isValid())
        return {Step::NeedMonth, monthText(), QStringLiteral("Atenção"), 0};
    const AnnexCatalog::Entry &entry = entries[row];
    // The link filter shows again only for the annexes it applies to.
    m_linkVisible = entry.showsLink;
    switch (entry.action) {
    case AnnexCatalog::Action::ElsewhereInfo:
        return {Step::Information, entry.info, AnnexCatalog::infoTitle(), 0};
    case AnnexCatalog::Action::NotBuilt:
        return {Step::NotBuilt, AnnexCatalog::notBuiltText(entry), QStringLiteral("Atenção"),
                entry.number};
    case AnnexCatalog::Action::OwnWindow:
        // Only OwnWindow and PrintNow mark the row as done; information and not-built rows stay
        // unmarked.
        m_done.append(row);
        return {Step::OwnWindow, QString(), QString(), entry.number};
    case AnnexCatalog::Action::PrintNow:
        break;
    }
    m_done.append(row);
    return {Step::PrintNow, QString(), QString(), entry.number};
}

} // namespace zolt::annexes
