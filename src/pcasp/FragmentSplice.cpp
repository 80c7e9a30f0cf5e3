/*
 * Turns an engine lookup into spliceable text, or into an error that names the plan, the mode and
 * the kind.
 */
#include "pcasp/FragmentSplice.h"

namespace zolt::pcasp {

QString requireFragment(const IPCASP &engine, int tipo, const QString &modo)
{
    const std::optional<QVariant> fragment = engine.FragmentoContaCorrente(tipo, modo);
    // An "A" result is a QStringList, not a QString, so asking for "A" here also throws.
    if (!fragment || fragment->typeId() != QMetaType::QString)
        throw MissingFragmentError(
            QStringLiteral("O plano de contas \"%1\" não tem o fragmento \"%2\" da conta corrente "
                           "do tipo (%3); a consulta desse tipo não pode ser montada.")
                .arg(engine.UFPlano(), modo)
                .arg(tipo));
    return fragment->toString();
}

} // namespace zolt::pcasp
