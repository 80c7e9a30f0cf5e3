/*
 * Maps two-letter state codes to TPCASPUF and gives per-state sizes for revenue codes and expense
 * sub-details. kCodigos lists the codes in the enum's order, so a code's position in the array is
 * its enum value. IndiceUF searches the array linearly and ignores letter case. ufFromCode turns a
 * miss into a PCASPError. ZerosSubdesdobro builds the zero string from the state's digit count.
 */
#include "pcasp/TPCASPUF.h"

#include "pcasp/PCASPError.h"

#include <array>

namespace zolt::pcasp {

namespace {

// Must stay in the same order as TPCASPUF: reordering either one would make ufFromCode return the
// wrong state.
constexpr std::array<const char *, QuantidadeUF> kCodigos = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

} // namespace

// The seven states with their own revenue structure (AL, MT, PA, PR, RO, RS, TO) are the only
// ones that differ from the common 8 revenue digits and "00" sub-detail.
int TamanhoCodre(TPCASPUF uf)
{
    switch (uf) {
    case TPCASPUF::ufAL:
    case TPCASPUF::ufTO:
        return 16;
    case TPCASPUF::ufMT:
    case TPCASPUF::ufPA:
        return 10;
    case TPCASPUF::ufPR:
        return 12;
    case TPCASPUF::ufRO:
    case TPCASPUF::ufRS:
        return 14;
    default:
        return 8;
    }
}

static int digitosSubdesdobro(TPCASPUF uf)
{
    switch (uf) {
    case TPCASPUF::ufAL:
    case TPCASPUF::ufTO:
        return 8;
    case TPCASPUF::ufMT:
    case TPCASPUF::ufPA:
    case TPCASPUF::ufPR:
        return 4;
    case TPCASPUF::ufRO:
    case TPCASPUF::ufRS:
        return 6;
    default:
        return 2;
    }
}

int IndiceUF(const QString &codigo)
{
    for (int i = 0; i < QuantidadeUF; ++i) {
        if (codigo.compare(QLatin1String(kCodigos[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TPCASPUF ufFromCode(const QString &codigo)
{
    const int indice = IndiceUF(codigo);
    if (indice < 0)
        throw PCASPError(QStringLiteral("Estado \"%1\" desconhecido no plano de contas: "
                                        "informe no cadastro do cliente a sigla de um dos "
                                        "27 estados.")
                             .arg(codigo));
    return static_cast<TPCASPUF>(indice);
}

// Example: ufPR has 4 sub-detail digits, so the result is "0000"; a state not listed in the switch
// gets "00".
QString ZerosSubdesdobro(TPCASPUF uf)
{
    return QString(digitosSubdesdobro(uf), QLatin1Char('0'));
}

} // namespace zolt::pcasp
