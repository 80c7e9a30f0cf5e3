#pragma once

#include "annexes/Annex.h"

#include <QList>
#include <QString>
#include <memory>

namespace zolt::annexes {

// The rows of the annex list, in the window's order, and the annexes this program prints.
class AnnexCatalog
{
public:
    enum class Action {
        OwnWindow,     // the annex asks its questions in a window of its own (I, II, VII, IX)
        PrintNow,      // prints at once
        ElsewhereInfo, // printed by another module of the suite: an information box
        NotBuilt       // not in this program yet
    };

    struct Entry
    {
        QString annex;       // "ANEXO I", "..."
        QString description; // "Conciliação Bancária"
        int number = 0;      // 0 for the rows printed elsewhere
        Action action = Action::NotBuilt;
        QString info;           // the information box of the rows printed elsewhere
        bool showsLink = false; // the link filter applies to the annex
    };

    static const QList<Entry> &entries();
    static QString infoTitle() { return QStringLiteral("Relatórios"); }
    static QString notBuiltText(const Entry &entry);

    // The annex of a number this program prints; nullptr for another number.
    static std::unique_ptr<Annex> create(int number);
    // Every annex this program prints, in number order.
    static QList<int> numbers();
    // The annexes the command line prints without questions (annex --all).
    static QList<int> withoutQuestions();
};

} // namespace zolt::annexes
