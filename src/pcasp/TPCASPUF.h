#pragma once

#include <QString>

namespace zolt::pcasp {

// The 27 federative units, in the order of the per-state tables below.
enum class TPCASPUF {
    ufAC,
    ufAL,
    ufAM,
    ufAP,
    ufBA,
    ufCE,
    ufDF,
    ufES,
    ufGO,
    ufMA,
    ufMG,
    ufMS,
    ufMT,
    ufPA,
    ufPB,
    ufPE,
    ufPI,
    ufPR,
    ufRJ,
    ufRN,
    ufRO,
    ufRR,
    ufRS,
    ufSC,
    ufSE,
    ufSP,
    ufTO
};

inline constexpr int QuantidadeUF = 27;

// Ordinal of a two-letter state code (any letter case); -1 for any other text.
int IndiceUF(const QString &codigo);

// The state of a code; throws PCASPError for a text that is not one of the 27 codes, since
// the per-state tables have no entry for it.
TPCASPUF ufFromCode(const QString &codigo);

// Digits of a revenue code in the state's revenue table.
int TamanhoCodre(TPCASPUF uf);
// Sub-detail appended to an expense category that has none.
QString ZerosSubdesdobro(TPCASPUF uf);

} // namespace zolt::pcasp
