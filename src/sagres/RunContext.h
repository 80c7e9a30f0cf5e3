#pragma once

#include <QDate>
#include <QString>
#include <atomic>

namespace zolt::sagres {

// The values of one generation run that every layout reads: the period, the entity filter,
// the output folder, the header inputs and the flags. One object is handed to the layouts;
// nothing here is global.
struct RunContext
{
    // Inputs of the run, as the user gave them.
    QString month;            // "01" ... "12", "13", "14"
    QString exerciseYear;     // four digits, CADCLI.MEXER
    QString entity;           // TABEMPRESA.EMPRESA of the chosen entity
    QString entityName;       // shown beside the entity, written as nomeUnidGestora
    QString unit;             // the court's managing-unit code (CODAUDESP) as typed
    QString cpfContador;      // as typed in the mask, e.g. "123.456.789-09"
    QString cpfGestor;        // likewise
    bool consolidated = true; // export every entity that shares the managing unit
    QString namespaceBase = QStringLiteral("http://www.tce.pi.gov.br");

    // Values computed for the run.
    QDate DtIni;
    QDate DtFim;
    QString sDtIni; // '01.03.2014': quoted SQL date literal
    QString sDtFim;
    QString FILTRO_EMPRESA;    // " AND (TABEMPRESA.EMPRESA IN (...)) "
    QString FILTRO_EMPRESA_IN; // "(1,3,7)" in a consolidated run
    QString CaminhoTXT;        // the month's output folder, ending in a separator
    QString TipoNEMPG = QStringLiteral("P");
    QString zeros = QStringLiteral("000000");
    QString defaultBankAccountType; // bank reconciliation records without a type

    // Flags of the run. Parar is set by "Cancelar" and polled by the layouts between records.
    std::atomic<bool> Parar{false};
    bool ARQUIVOEXPORTAR = false;

    // The month as a number (13 and 14 are the closing movements).
    int monthNumber() const { return month.left(2).toInt(); }
    bool isClosingMonth() const { return monthNumber() > 12; }
    // January as the layouts see it: the month characters of sDtIni.
    bool isJanuary() const { return sDtIni.mid(4, 2) == QLatin1String("01"); }
    int yearNumber() const { return exerciseYear.toInt(); }

    // Sets DtIni, DtFim, sDtIni and sDtFim for month and exerciseYear. January starts on the
    // 2nd (the 1st holds the opening entries) while its SQL literal still says the 1st;
    // months 13 and 14 are the 31st of December.
    void computePeriod();

    // FILTRO_EMPRESA written against another column, e.g. "C.EMPRESA".
    QString entityFilterFor(const QString &column) const;

    // Clears what must reflect this run alone.
    void resetFlags();
};

} // namespace zolt::sagres
