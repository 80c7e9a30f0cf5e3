#pragma once

#include <QString>

namespace zolt::sagres {

class CodeTable;
class CutValues;

// How a commitment's suite values become the court's values. The commitments of the month and
// the carried-over payables share these rules; where the two differ (bidding modality, kind),
// each has its own function.
namespace CommitmentRules {

// The bidding process as the court numbers it.
struct BiddingProcess
{
    QString number; // "000000" when there is none
    QString year;   // "0000" when there is none
};

// From the suite's process text: "12/13" is process 12 of 2013, "7/98" of 1998, a number
// without a year is of the exercise year; only the last five characters before the slash count.
BiddingProcess biddingProcess(const QString &numlic, const QString &exerciseYear);

// Modality of the month's commitments: 0 to 5 by the first text found, 9 for anything else.
int modalityOfCommitment(const QString &licit);
// Modality of carried-over payables: as above, and also 6 for "DISPENSA" and 8 for "INEXI".
int modalityOfPayable(const QString &licit);

// Commitment kind: "1" ordinary, "2" estimated, "3" global, empty when unknown. Carried-over
// payables also take "EX" as ordinary.
QString kindOfCommitment(const QString &tpem);
QString kindOfPayable(const QString &tpem);

// "3.3.90.30": the nature as the error messages show it.
QString natureText(const QString &categoria, const QString &grupo, const QString &modalidade,
                   const QString &elemento);

// Payroll, pensions and the like have no creditor of their own: the court takes zeros there.
bool needsNoCreditor(const QString &categoria, const QString &grupo, const QString &elemento);

// The creditor's CPF or CNPJ as sent: digits of INSMF for a person or a company, else zeros.
struct Creditor
{
    QString identity;
    bool invalid = false; // the creditor has no CPF or CNPJ registered
};
Creditor creditor(const QString &categoria, const QString &grupo, const QString &elemento,
                  const QString &insmf, const QString &codtip);

// The commitment's description, never empty and never shorter than 50 characters, cut to the
// court's 510 (noted in cut when given).
QString description(const QString &produ, CutValues *cut = nullptr);

// The sub-element of the expense. The court's code (characters 11 to 13 of the category's
// court code) wins; otherwise the suite's breakdown, checked against the court's list when it
// was loaded: a sub-element the list lacks becomes "999" when the list has that for the
// element, and is refused when not.
struct SubElement
{
    QString code;
    bool invalid = false;
};
SubElement subElement(const QString &desdobroTce, const QString &desdobro, const QString &elemento,
                      const CodeTable &subElements);

// "ELEMENTO" (2) followed by the sub-element (3).
QString subElementCode(const QString &elemento, const QString &subElement);

// The process number as gen:numero carries it (6 digits). Where the modality has no process
// (sendsNumber false) it is zeros. Returns false, with zeros written, when the number does not
// fit the court's six digits (1234567, or too large for a whole number): the caller logs it.
bool processNumber(const QString &number, bool modalitySendsNumber, QString &written);

// An amount as the documents write it (16 characters, two decimals).
QString money(const QString &amount);

} // namespace CommitmentRules

} // namespace zolt::sagres
