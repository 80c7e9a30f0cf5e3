#pragma once

#include "sagres/EntityScope.h"
#include "sagres/Period.h"

#include <QString>
#include <QStringList>
#include <atomic>

namespace zolt::sagres {

// The values of one generation run that every layout reads: the period, the entity filter,
// the output folder, the header inputs and the flags. One object is handed to the layouts;
// nothing here is global.
struct RunContext
{
    // Inputs of the run, as the user gave them.
    QString exerciseYear;     // four digits, CADCLI.MEXER
    QString entity;           // TABEMPRESA.EMPRESA of the chosen entity
    QString entityName;       // shown beside the entity, written as nomeUnidGestora
    QString unit;             // the court's managing-unit code (CODAUDESP) as typed
    QString cpfContador;      // as typed in the mask, e.g. "123.456.789-09"
    QString cpfGestor;        // likewise
    bool consolidated = true; // export every entity that shares the managing unit
    QString namespaceBase = QStringLiteral("http://www.tce.pi.gov.br");

    // Values computed for the run.
    Period period;        // the month chosen, in the exercise year
    EntityScope entities; // the entities exported
    QString CaminhoTXT;   // the month's output folder, ending in a separator
    QString TipoNEMPG = QStringLiteral("P");
    QString zeros = QStringLiteral("000000");
    QString defaultBankAccountType; // bank reconciliation records without a type
    // Units of the payables of plan 3211 still open at the start of the month, read once by the
    // run (terms::payableUnitsQuery) for the layouts that send them.
    QStringList payableUnits;

    // Flags of the run. Parar is set by "Cancelar" and polled by the layouts between records.
    std::atomic<bool> Parar{false};
    bool ARQUIVOEXPORTAR = false;

    int yearNumber() const { return exerciseYear.toInt(); }

    // Clears what must reflect this run alone.
    void resetFlags();
};

} // namespace zolt::sagres
