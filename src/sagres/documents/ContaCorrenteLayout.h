#pragma once

#include <QList>
#include <QString>

namespace zolt::sagres {

// One child of an account-detail element, or a block of them written by one shared piece.
struct ContaCorrenteChild
{
    enum Piece {
        Unit,       // codigoUnidOrcamentaria: CODLO as a code of 6
        Commitment, // NDOC in the client's numbering, as a code of 7 (name: numeroEmpenho)
        Source,     // tipoFontRecurso: FONGRUPO as a code of 3
        Isf,        // atributoSupeFinanceiro, with its check
        Bank,       // codigoBanco, codigoAgencia, numeroContBancaria, tipoContBancaria
        Allocation, // unit, function, subfunction, programme, action, economic category
        Decree,     // numeroDecreto with gen:numero and gen:ano
        Creditor,   // VALIDA_CPF_CNPJ of a column
        Revenue,    // DEVOLVE_RECEITA of a column
        AsRead,     // a column as read
        Code,       // a column as a code of width
        Date,       // a date column as YYYY-MM-DD
        Fixed,      // a literal text
        Account,    // codigoContContabil: BALCO as read, always last
    };
    Piece piece;
    const char *name = nullptr; // the element, where the piece does not fix it
    const char *arg = nullptr;  // the column, or the literal of Fixed
    int width = 0;
};

// The checks of a layout, run on each written row before its item (Allocation on every row,
// also a row whose value is zero).
enum class ContaCorrenteCheck { Source, Bank, Creditor, Revenue, Allocation, Receiving, Granting };

// One of the account-detail layouts of the accounting entries: what differs from the one
// skeleton they all share, as data.
struct ContaCorrenteLayout
{
    int kind = 0;     // the engine's fragments of this kind
    QString method;   // Gera_ followed by the element
    QString title;    // shown while it runs
    QString element;  // the detail element, written with the prefix cc
    int errorSeq = 0; // group and category of its checks and of its ISF block
    QString errorCategory;
    bool observeCommitment = false; // the trace's observation is the commitment number
    QList<ContaCorrenteCheck> checks;
    QList<ContaCorrenteChild> children;
    // Children of the years up to 2014 where they differ; empty when they do not.
    QList<ContaCorrenteChild> childrenUpTo2014;

    const QList<ContaCorrenteChild> &childrenFor(int year) const
    {
        return year <= 2014 && !childrenUpTo2014.isEmpty() ? childrenUpTo2014 : children;
    }

    // The layout of an entry's kind code, "(0)" ... "(21)"; null for any other code, which
    // writes no item.
    static const ContaCorrenteLayout *forCode(const QString &code);
    // The 21 layouts, kind 1 to 21 (kind code "(0)" shares the generic one).
    static const QList<ContaCorrenteLayout> &all();
};

} // namespace zolt::sagres
