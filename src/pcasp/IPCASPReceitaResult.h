#pragma once

#include <QString>

namespace zolt::pcasp {

// Patrimonial accounts and filters of a revenue code (variation and accrual sides).
class IPCASPReceitaResult
{
public:
    virtual ~IPCASPReceitaResult() = default;

    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString &value) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString &value) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString &value) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString &value) = 0;
};

} // namespace zolt::pcasp
