/*
 * Turns a commitment's stored values into the court's codes: bidding number and year, modality,
 * kind, creditor identity, description, sub-element, process number and amounts. The functions
 * keep no state and read only their arguments and the code table passed in. The commitment and
 * payable variants share commonModality and kindOfCommitment and differ only in the cases they
 * add.
 */
#include "sagres/documents/CommitmentRules.h"

#include "sagres/CodeTable.h"
#include "sagres/documents/CutValues.h"
#include "util/ConversionError.h"
#include "util/DocumentValues.h"
#include "util/NumberRoutines.h"
#include "util/TextRoutines.h"

#include <QStringList>

namespace zolt::sagres::CommitmentRules {

namespace {

const QString kNoNumber = QStringLiteral("000000");
const QString kNoYear = QStringLiteral("0000");

// The modalities both layouts know, in the order they are looked for.
int commonModality(const QString &licit)
{
    // Order matters because the first text contained wins: a text holding both PREG and CONVITE
    // yields 0.
    static const struct
    {
        const char *text;
        int modality;
    } kTexts[] = {{"PREG", 0},    {"CONCORR", 1},  {"TOMADA", 2},
                  {"CONVITE", 3}, {"CONCURSO", 4}, {"LEIL", 5}};
    for (const auto &t : kTexts) {
        if (licit.contains(QLatin1String(t.text)))
            return t.modality;
    }
    // -1 lets each caller pick its own fallback.
    return -1;
}

} // namespace

BiddingProcess biddingProcess(const QString &numlic, const QString &exerciseYear)
{
    BiddingProcess p;
    const qsizetype slash = numlic.indexOf(QLatin1Char('/'));
    // Traced: "" gives 000000 and 0000; "45" gives 000045 with the exercise year; "12/13" gives
    // number "12" and year 2013; "123456/2020" keeps only the last five characters, "23456".
    if (numlic.isEmpty()) {
        p.number = kNoNumber;
        p.year = kNoYear;
    } else if (slash < 0) {
        p.number = util::ZEROS_ESQUERDA(numlic, 6);
        p.year = exerciseYear;
    } else {
        p.year = numlic.mid(slash + 1, 10).trimmed();
        // Two-digit years: "13" is 2013, "98" is 1998. A year written in full keeps its
        // century ("1998" must not become "201998").
        if (p.year.size() < 4) {
            if (p.year.startsWith(QLatin1Char('0')) || p.year.startsWith(QLatin1Char('1')))
                p.year.prepend(QStringLiteral("20"));
            if (p.year.startsWith(QLatin1Char('9')))
                p.year.prepend(QStringLiteral("19"));
        }
        p.number = numlic.left(slash).right(5);
    }
    if (p.number.isEmpty())
        p.number = kNoNumber;
    // A process without a number loses its year too: "/13" first gets year 2013, then its empty
    // number becomes 000000 and the year 0000.
    if (p.year.isEmpty() || p.number == kNoNumber)
        p.year = kNoYear;
    return p;
}

int modalityOfCommitment(const QString &licit)
{
    const int modality = commonModality(licit);
    return modality < 0 ? 9 : modality;
}

int modalityOfPayable(const QString &licit)
{
    const int modality = commonModality(licit);
    if (modality >= 0)
        return modality;
    // These are checked only after the shared texts, so "PREGAO DISPENSA" still yields 0.
    if (licit.contains(QLatin1String("DISPENSA")))
        return 6;
    if (licit.contains(QLatin1String("INEXI")))
        return 8;
    return 9;
}

QString kindOfCommitment(const QString &tpem)
{
    const QString t = tpem.trimmed();
    if (t == QLatin1String("OR") || t == QLatin1String("AD"))
        return QStringLiteral("1");
    if (t == QLatin1String("ES") || t == QLatin1String("RD"))
        return QStringLiteral("2");
    if (t == QLatin1String("GL"))
        return QStringLiteral("3");
    return QString();
}

QString kindOfPayable(const QString &tpem)
{
    // EX counts only for payables; kindOfCommitment returns empty for it.
    return tpem.trimmed() == QLatin1String("EX") ? QStringLiteral("1") : kindOfCommitment(tpem);
}

QString natureText(const QString &categoria, const QString &grupo, const QString &modalidade,
                   const QString &elemento)
{
    return categoria + QLatin1Char('.') + grupo + QLatin1Char('.') + modalidade + QLatin1Char('.') +
           elemento;
}

bool needsNoCreditor(const QString &categoria, const QString &grupo, const QString &elemento)
{
    static const QStringList kPersonnel = {
        QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("11"),
        QStringLiteral("13"), QStringLiteral("16"), QStringLiteral("92")};
    static const QStringList kOther = {QStringLiteral("18"), QStringLiteral("46"),
                                       QStringLiteral("48")};
    if (categoria != QLatin1String("3"))
        return false;
    return (grupo == QLatin1String("1") && kPersonnel.contains(elemento)) ||
           (grupo == QLatin1String("3") && kOther.contains(elemento));
}

Creditor creditor(const QString &categoria, const QString &grupo, const QString &elemento,
                  const QString &insmf, const QString &codtip)
{
    const QString zeros = util::CODIGO_XML(QStringLiteral("0"), 14);
    if (needsNoCreditor(categoria, grupo, elemento))
        return {zeros, false};
    const QString kind = codtip.trimmed();
    Creditor c;
    // Only CODTIP 01 or 02 sends INSMF's digits, and other kinds send the fourteen zeros; invalid
    // still follows a blank INSMF whatever the kind.
    c.identity = kind == QLatin1String("01") || kind == QLatin1String("02")
                     ? util::SO_NUMEROS(insmf).trimmed()
                     : zeros;
    c.invalid = insmf.trimmed().isEmpty();
    return c;
}

QString description(const QString &produ, CutValues *cut)
{
    CutValues unused;
    // Without a caller's CutValues, a local one takes the note about the cut.
    QString text =
        (cut ? *cut : unused)
            .fit(util::LIMPA_TEXTO(util::TIRA_QUEBRAS(produ)), 510, QStringLiteral("HISTÓRICO"));
    if (text.isEmpty())
        text = QStringLiteral("NADA FOI INFORMADO NO HISTORICO DO EMPENHO DE DESPESA");
    // The default message is over 50 characters, so only genuinely short texts get the suffix,
    // which adds 53 characters.
    if (text.size() < 50)
        text += QStringLiteral(" TEXTO COMPLEMENTAR DO EMPENHO DE DESPESA DA ENTIDADE");
    return text;
}

SubElement subElement(const QString &desdobroTce, const QString &desdobro, const QString &elemento,
                      const CodeTable &subElements)
{
    // Characters 11 to 13 (offset 10) of DESDOBRO_TCE; when blank, the suite's breakdown is used
    // instead.
    const QString court = desdobroTce.mid(10, 3);
    if (!court.trimmed().isEmpty())
        return {court, false};
    // A '0' is put before the breakdown, e.g. "01" becomes "001", which is then looked up together
    // with the element.
    SubElement sub{QLatin1Char('0') + desdobro, false};
    // A list that is not loaded accepts the breakdown as it is.
    if (!subElements.isLoaded() ||
        subElements.contains(QStringList{elemento, util::CODIGO_XML(sub.code, 3)}))
        return sub;
    if (subElements.contains(QStringList{elemento, QStringLiteral("999")}))
        sub.code = QStringLiteral("999");
    else
        sub.invalid = true;
    return sub;
}

QString subElementCode(const QString &elemento, const QString &subElement)
{
    return util::CODIGO_XML(elemento, 2) + util::CODIGO_XML(subElement, 3);
}

bool processNumber(const QString &number, bool sendsNumber, QString &written)
{
    written = kNoNumber;
    if (!sendsNumber)
        return true;
    QString digits;
    try {
        digits = util::INTEIRO_XML(util::CODIGO_XML(number, 9), 6);
    } catch (const util::ConversionError &) {
        return false;
    }
    // The court's field holds six digits: a longer number would be refused with the whole
    // document, and cutting it would send another process.
    if (digits.size() > kNoNumber.size())
        return false;
    written = digits;
    return true;
}

QString money(const QString &amount)
{
    return util::VALOR_XML(util::FORMATA_DECIMAIS(2, amount.toDouble()), 16);
}

} // namespace zolt::sagres::CommitmentRules
