/*
 * Resets the run flags Parar and ARQUIVOEXPORTAR to false.
 */
#include "sagres/RunContext.h"

namespace zolt::sagres {

void RunContext::resetFlags()
{
    Parar = false;
    ARQUIVOEXPORTAR = false;
}

} // namespace zolt::sagres
