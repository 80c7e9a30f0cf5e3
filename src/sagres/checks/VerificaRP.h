#pragma once

#include <QList>
#include <QString>

namespace zolt::sagres {

class SuiteLookup;

// VerificaRP: every opening entry of a carried-over payable must name the unit that its
// commitment carries (CODLO_ANT). Reading and comparing are apart so that the comparison can
// be driven with lists alone.
class VerificaRP
{
public:
    // A carried-over commitment (DESPES on a 3211 dotation).
    struct Commitment
    {
        int EMPRESA = 0;
        QString CODLO_ANT;
        int ANO_RESTO = 0;
        QString NEMPG;
    };
    // An opening entry of a carried-over payable (IE 1, accounts 53 and 63).
    struct OpeningEntry
    {
        int UG = 0;
        QString CODLO;
        int ANO_DOC = 0;
        QString NDOC;
    };

    static QList<Commitment> readCommitments(const SuiteLookup &lookup);
    static QList<OpeningEntry> readOpeningEntries(const SuiteLookup &lookup);

    // The opening entries, in their order, without a commitment of the same entity, year,
    // number and unit.
    static QList<OpeningEntry> unmatched(const QList<Commitment> &commitments,
                                         const QList<OpeningEntry> &entries);

    // True when every opening entry has its commitment.
    static bool passes(const SuiteLookup &lookup);
};

} // namespace zolt::sagres
