/*
 * Records one check failure in the shared error log and marks the layout's state as having errors.
 */
#include "sagres/LayoutScope.h"

#include "sagres/ErrorLog.h"

namespace zolt::sagres {

void LayoutScope::error(int seq, const QString &tipo, const QString &id, const QString &erro,
                        const QString &solucao)
{
    m_log.ESCREVE_ERRO(seq, tipo, id, erro, solucao);
    m_state = StatusState::WithErrors;
}

} // namespace zolt::sagres
