/*
 * Setters for the revenue result's CONTA_BALCO_PATRIM and FILTRO_BALCO_PATRIM values, each in a V
 * and a C variant. Every setter stores the text as given, with no check.
 */
#include "pcasp/TPCASPReceitaResult.h"

namespace zolt::pcasp {

void TPCASPReceitaResult::SetCONTA_BALCO_PATRIM_V(const QString &value)
{
    FCONTA_BALCO_PATRIM_V = value;
}

void TPCASPReceitaResult::SetCONTA_BALCO_PATRIM_C(const QString &value)
{
    FCONTA_BALCO_PATRIM_C = value;
}

void TPCASPReceitaResult::SetFILTRO_BALCO_PATRIM_V(const QString &value)
{
    FFILTRO_BALCO_PATRIM_V = value;
}

void TPCASPReceitaResult::SetFILTRO_BALCO_PATRIM_C(const QString &value)
{
    FFILTRO_BALCO_PATRIM_C = value;
}

} // namespace zolt::pcasp
