#pragma once

#include "pcasp/ContaCorrenteTable.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace zolt::pcasp {

// Chooses the account-detail fragments of the plan in force and the exercise year.
class ContaCorrenteFragments
{
public:
    // The table of a plan for the exercise year; null for a plan without a table of its own,
    // which gives the generic fragment for every kind. Throws PCASPError when the plan's
    // table depends on the year and the exercise is not a year.
    static const ContaCorrenteTable *table(const QString &ufPlano, const QString &exercicio);

    // Entity, plan account and surplus attribute; its group-by is one concatenated expression.
    static const ContaCorrenteFragment &generic();

    // "S" and "G" give a text, "A" a QStringList; nothing when the plan has no fragment for
    // the kind and mode.
    static std::optional<QVariant> FragmentoContaCorrente(const QString &ufPlano,
                                                          const QString &exercicio, int tipo,
                                                          const QString &modo);
};

} // namespace zolt::pcasp
