#pragma once

#include <QList>
#include <QString>

namespace zolt::sagres {

class SuiteLookup;

// Send references that a January run would undo: it stamps every register row with 1 January
// and empties the stored suppliers. Found here are
// - register rows (DESDIS, DESCON, TABPROJATIV, TABPROGRAMA, TABUNIDADE) whose DT_INSERIR is
//   the first day of a later month of the year, the form the send-reference tools write (a
//   row the suite registered later carries its own day and is sent in January anyway);
// - stored suppliers under a reference other than January: moved by the supplier tool, or
//   stored by a later month's delivery, which a January run then repeats.
class CorrectedReferences
{
public:
    struct Count
    {
        QString table;
        int rows = 0;
    };

    static QList<Count> find(const SuiteLookup &lookup, const QString &exerciseYear);
    // The question of the January run; Yes goes on.
    static QString questionText(const QList<Count> &counts);
};

} // namespace zolt::sagres
