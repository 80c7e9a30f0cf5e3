/*
 * Builds the single budget record sent in January. query returns the statement only in January;
 * the statement reads the first plan-law row by CODLEI, with subqueries for the first guidelines
 * law, the first amendment and the budget totals. check tests that same record and reports each
 * missing law number or invalid date. write then emits the Orcamento element from the record. The
 * helpers turn the percentage and money columns into the court's decimal forms, and each law is
 * nested with its number and the exercise year. All errors carry kSeq and kTipo, so they group
 * under this layout.
 */
#include "sagres/documents/Orcamento.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/RecordFields.h"
#include "util/DateRoutines.h"
#include "util/DocumentValues.h"
#include "util/NumberRoutines.h"

#include <QLocale>
#include <algorithm>

namespace zolt::sagres {

namespace {

// Sequence under which every error of this layout is reported, with kTipo as its kind.
const int kSeq = 1;
const QString kTipo = QStringLiteral("ORÇAMENTO");

// The document holds one budget record. The plan law, the first amendment and the guidelines
// law are taken in the order they were registered (a law typed twice must not give two
// records), so that two runs over the same data write the same file.
const char *const kSql =
    "SELECT FIRST 1"
    " (SELECT FIRST 1 C.MEXER FROM CADCLI C) AS ANO,"
    " P.DTPUBL AS DTPUBLICA_LOA,"
    " CAST((SELECT FIRST 1 O.PERCE FROM PARAMORC O) AS VARCHAR(24)) AS PERC_LOA,"
    " (SELECT FIRST 1 O.LEI FROM PARAMORC O) AS NUMEO_LOA,"
    " (SELECT FIRST 1 L.DTPUBL FROM PPA_CADASTRO L"
    "   WHERE L.TIPO_LANC = 'NV' AND L.MODULO = 'LDO' ORDER BY L.CODLEI) AS DTPUBLICA_LDO,"
    " (SELECT FIRST 1 L.LEI FROM PPA_CADASTRO L"
    "   WHERE L.TIPO_LANC = 'NV' AND L.MODULO = 'LDO' ORDER BY L.CODLEI) AS LEI_LDO,"
    " P.LEI AS LEI_PPA,"
    " P.DTPUBL AS DTPUBLICA_PPA,"
    " (SELECT FIRST 1 A.LEI FROM PPA_CADASTRO A"
    "   WHERE A.TIPO_LANC = 'AL' AND A.MODULO = 'ALT' ORDER BY A.CODLEI) AS ALT_LEI_PPA,"
    " (SELECT FIRST 1 A.DTPUBL FROM PPA_CADASTRO A"
    "   WHERE A.TIPO_LANC = 'AL' AND A.MODULO = 'ALT' ORDER BY A.CODLEI) AS ALT_DTPUBLICA_PPA,"
    " (SELECT SUM(D.DOTAC) FROM DESDIS D) AS DESPESA_FIXADA,"
    " (SELECT SUM(R.TOTOR) FROM RECDIS R) AS RECEITA_PREVISTA "
    "FROM PPA_CADASTRO P "
    "WHERE P.TIPO_LANC = 'NV' AND P.MODULO = 'PPA' "
    "ORDER BY P.CODLEI";

// A percentage in its shortest form: the exact decimal the database keeps (read as text, as a
// double carries noise such as 99.99000000000001), without trailing zeros, no grouping, and
// always with a decimal point: the court's type for it is a decimal, and a comma from a
// Brazilian system's settings made the document wrong.
QString percentage(const QString &value)
{
    // Blanks on both sides are trimmed first, so padding cannot make the text fail the digit test
    // below.
    QString number = value.trimmed();
    // The text is plain only if it holds nothing but digits, points and minus signs. Empty text
    // also counts as plain, because all_of over nothing is true, and it ends as "0" below.
    const bool plain = std::all_of(number.begin(), number.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-');
    });
    // Here the double is printed in fixed notation with the fewest digits that read back to it, so
    // "9.999e+01" becomes "99.99". QString::number ignores the system locale, so the separator is
    // always a point.
    if (!plain) // a floating-point column's text ("9.999e+01"): its shortest form
        return QString::number(number.toDouble(), 'f', QLocale::FloatingPointShortest);
    // Trailing zeros are stripped only after a point, so "100" stays whole. "12.500" becomes
    // "12.5", and "12.000" becomes "12".
    if (number.contains(QLatin1Char('.'))) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    // A bare leading point gets a zero: "-.5" becomes "-0.5" and ".25" becomes "0.25".
    if (number.startsWith(QLatin1String("-.")))
        number.insert(1, QLatin1Char('0'));
    else if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    // Stripping can leave nothing or a negative zero. ".000" ends empty and "-0.000" ends "-0",
    // and both are written as "0".
    return number.isEmpty() || number == QLatin1String("-0") ? QStringLiteral("0") : number;
}

// Budget totals are null when nothing is budgeted; they are then written as zero.
QString money(const QString &value)
{
    return util::VALOR_XML(util::FORMATA_DECIMAIS(2, value.toDouble()), 16);
}

// A law goes out as its own element, holding the law number passed through CODIGO_XML with 6 and,
// separately, the year.
void lawNumber(DocumentWriter &doc, const QString &element, const QString &law, const QString &year)
{
    doc.beginElement(element);
    doc.textElement(QStringLiteral("gen:numero"), util::CODIGO_XML(law, 6));
    doc.textElement(QStringLiteral("gen:ano"), year);
    doc.endElement();
}

} // namespace

// Outside January there is no statement, so this layout yields nothing for the month. The
// statement binds no values.
std::optional<LayoutQuery> Orcamento::query(const RunContext &run) const
{
    if (!run.period.isJanuary())
        return std::nullopt;
    return LayoutQuery{QString::fromLatin1(kSql), {}};
}

// Called when the statement returns no row, that is, when no plan law registered as 'NV'/'PPA'
// exists. It reports one error keyed "0".
void Orcamento::noRecords(LayoutScope &scope)
{
    scope.error(kSeq, kTipo, QStringLiteral("0"), QStringLiteral("CADASTRO NÃO ENCONTRADO"),
                QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO"));
}

// All conditions are evaluated into the table before any is reported. The loop then reports every
// failing one in table order, so one record can raise several errors.
void Orcamento::check(const QSqlRecord &r, LayoutScope &scope)
{
    using fields::date;
    using fields::isBlank;
    const QString ppa =
        QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DO PPA, LEI DO PPA");
    const QString ldo =
        QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO");
    const QString alt = QStringLiteral("INFORME NO MODULO PPA/LDO MENU ALTERAÇÕES");
    const struct
    {
        bool fails;
        QString where;
        QString message;
    } checks[] = {
        {!util::DATA_VALIDA(date(r, "DTPUBLICA_LOA")),
         QStringLiteral("INFORME NO MODULO PPA/LDO MENU LEI DO PPA, DATA DA LEI"),
         QStringLiteral("DATA DA PUBLICAÇÃO DA LOA")},
        {isBlank(r, "PERC_LOA"),
         QStringLiteral("INFORME NO MODULO ORÇAMENTO MENU PARAMETROS, Nº DA LEI"),
         QStringLiteral("PERCENTUAL AUTORIZADO PARA SUPLEMENTAÇÃO DA LOA INVALIDO")},
        {isBlank(r, "NUMEO_LOA"), ppa, QStringLiteral("NUMERO DA LOA INVALIDO")},
        {!util::DATA_VALIDA(date(r, "DTPUBLICA_LDO")), ldo,
         QStringLiteral("DATA DE PUBLICAÇÃO DA LDO INVALIDA")},
        {isBlank(r, "LEI_LDO"), ldo, QStringLiteral("NUMERO DA LDO INVALIDO")},
        {isBlank(r, "LEI_PPA"), ppa, QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO")},
        {!util::DATA_VALIDA(date(r, "DTPUBLICA_PPA")), ppa,
         QStringLiteral("DATA DE PUBLICAÇÃO DO PPA INVALIDA")},
        {isBlank(r, "ALT_LEI_PPA"), alt,
         QStringLiteral("NUMERO DA LEI DE ALTERAÇÃO DO PPA INVALIDO")},
        {!util::DATA_VALIDA(date(r, "ALT_DTPUBLICA_PPA")), alt,
         QStringLiteral("DATA DE PUBLICAÇÃO DA ALTERAÇÃO DO PPA INVALIDA")},
    };
    for (const auto &c : checks) {
        if (c.fails)
            scope.error(kSeq, kTipo, QString(), c.message, c.where);
    }
}

void Orcamento::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &run)
{
    using fields::date;
    using fields::text;
    // The year in each law number and in numeroLoa comes from the run, not from the record's ANO
    // column.
    const QString year = run.exerciseYear;
    doc.beginElement(QStringLiteral("Orcamento"));
    doc.textElement(QStringLiteral("anoVigeLoa"), text(r, "ANO"));
    doc.textElement(QStringLiteral("dataPublLoa"), util::FORMATA_DATA(date(r, "DTPUBLICA_LOA")));
    doc.textElement(QStringLiteral("percentualAutoSuplLoa"), percentage(text(r, "PERC_LOA")));
    // Unlike the other laws, the budget law is flat text: its coded number with the exercise year
    // appended directly.
    doc.textElement(QStringLiteral("numeroLoa"), util::CODIGO_XML(text(r, "NUMEO_LOA"), 6) + year);
    doc.textElement(QStringLiteral("dataPublLdo"), util::FORMATA_DATA(date(r, "DTPUBLICA_LDO")));
    lawNumber(doc, QStringLiteral("numeroLdo"), text(r, "LEI_LDO"), year);
    lawNumber(doc, QStringLiteral("numeroLeiPpa"), text(r, "LEI_PPA"), year);
    doc.textElement(QStringLiteral("dataPublPpa"), util::FORMATA_DATA(date(r, "DTPUBLICA_PPA")));
    lawNumber(doc, QStringLiteral("numeroLeiAltePpa"), text(r, "ALT_LEI_PPA"), year);
    doc.textElement(QStringLiteral("dataPublAltePpa"),
                    util::FORMATA_DATA(date(r, "ALT_DTPUBLICA_PPA")));
    // The totals are read as text and go through money, so a null sum is written as zero.
    doc.textElement(QStringLiteral("valorRecePrevista"), money(text(r, "RECEITA_PREVISTA")));
    doc.textElement(QStringLiteral("valorDespFixada"), money(text(r, "DESPESA_FIXADA")));
    doc.endElement();
}

} // namespace zolt::sagres
