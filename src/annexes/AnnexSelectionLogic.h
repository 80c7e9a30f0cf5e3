#pragma once

#include "annexes/AnnexCatalog.h"
#include "annexes/AnnexSelection.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace zolt::annexes {

// What the annex window (TfrmAnexosTCE) decides, without widgets: the month, entity and link
// chosen, what a click on a row of the list does, which rows are done and whether the link
// boxes show.
class AnnexSelectionLogic
{
public:
    struct Step
    {
        enum Kind { NeedMonth, Information, NotBuilt, OwnWindow, PrintNow } kind;
        QString text;   // the message of NeedMonth, Information and NotBuilt
        QString title;  // its caption
        int number = 0; // the annex of OwnWindow and PrintNow
    };

    explicit AnnexSelectionLogic(int year) : m_year(year) {}

    static QString monthText() { return QStringLiteral("Escolha o Mês de Referência !"); }
    static QString resolutionText() { return QStringLiteral("Resolução nº 9/2014"); }
    // "00 - CONSOLIDADO", then "NN - NAME" per entity. Throws data::DatabaseError.
    static QStringList entityItems(const QSqlDatabase &db);

    // month 0: none chosen.
    void setMonth(int month);
    // An item of the entity list: its first two characters are the entity.
    void setEntityItem(const QString &item);
    void setLink(const QString &group, const QString &code);

    Step click(int row);
    bool done(int row) const { return m_done.contains(row); }
    bool linkVisible() const { return m_linkVisible; }
    AnnexSelection selection() const { return m_selection; }
    int year() const { return m_year; }

private:
    int m_year;
    AnnexSelection m_selection;
    QList<int> m_done;
    bool m_linkVisible = true;
};

} // namespace zolt::annexes
