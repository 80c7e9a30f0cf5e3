/*
 * Removes every dot from the code, then keeps its first TamanhoCodre(uf) characters.
 */
#include "pcasp/TCodre.h"

namespace zolt::pcasp {

QString TCodre::ToString(TPCASPUF uf) const
{
    QString digits = codre;
    digits.remove(QLatin1Char('.'));
    return digits.left(TamanhoCodre(uf));
}

} // namespace zolt::pcasp
