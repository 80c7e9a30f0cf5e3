#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace zolt::corrections {

// Opening entries of carried-over payables whose budget unit disagrees with the execution, and
// those whose commitment the execution does not have. Read only.
//
// What is compared:
// - execution side: distinct (D.EMPRESA, A.CODLO_ANT, A.ANO_RESTO, A.NEMPG) of DESPES A joined
//   to DESDIS D on FICHA with D.BALCO LIKE '3211%';
// - journal side: distinct (UG, CODLO, ANO_DOC, NDOC) of CONDIA_TCE with CODLO not null,
//   IE = 1 and BALCO LIKE '53%' or '63%';
// - a journal row's commitment is the execution rows with EMPRESA = UG, ANO_RESTO = ANO_DOC and
//   NEMPG = NDOC (texts compared as stored, trailing blanks ignored as the engine does);
// - a difference: the commitment exists but none of its rows has CODLO_ANT = CODLO; the
//   execution's unit shown and written is the lowest CODLO_ANT of the commitment;
// - not found: the commitment does not exist. It may be deleted ("SIM") when its journal rows
//   with IE 1 or 16 and BALCO LIKE '63%' (same UG, ANO_DOC, NDOC, any unit) sum CREDI - DEBIT
//   to zero at two decimals.
// So every journal row is either matched (same unit), a difference or not found: the opening
// entries agree with the execution exactly when both lists are empty.
class OpeningUnitAnalysis
{
public:
    struct Difference
    {
        int ug = 0;
        QString empenho;      // NDOC
        int ano = 0;          // ANO_DOC
        QString codlo;        // the execution's unit (empty when the execution has none)
        QString journalCodlo; // the journal's unit
    };
    struct NotFound
    {
        QVariant empresa; // UG (may be null)
        QString codlo;
        QString empenho;
        QVariant ano;
        bool deletable = false; // "PODE EXCLUIR ?" SIM
        QString balance63;      // CREDI - DEBIT of the 63 rows; empty when there are none
        QString balance53;      // the same over the 53 rows of IE 1 or 16
    };
    struct Result
    {
        QList<Difference> differences; // by EMPENHO, ANO
        QList<NotFound> notFound;      // by EMPRESA, EMPENHO, ANO
        bool isEmpty() const { return differences.isEmpty() && notFound.isEmpty(); }
    };

    // Three queries: the execution, the journal, the balances of the journal's commitments.
    static Result analyse(const QSqlDatabase &db);
};

} // namespace zolt::corrections
