/*
 * Builds the month's supplier statement, turns each of its rows into the court's supplier fields,
 * and checks both single rows and the supplier register as a whole, logging problems to the scope.
 * The statement unions three branches with the same ten columns: suppliers of commitments up to
 * the end of the period that are not payroll payees, suppliers named in the court journal within
 * the period, and, in January only, one payroll row built from the entity table. fromRecord cleans
 * each value, gives it a default where one exists and cuts it to its field size. check reuses
 * fromRecord only to learn which values were cut. checkRegister reads the entity and supplier
 * tables on its own, apart from any row.
 */
#include "sagres/documents/FornecedorRegistro.h"

#include "sagres/LayoutScope.h"
#include "sagres/RunContext.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/RecordFields.h"
#include "util/CpfCnpj.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

namespace {

const int kSeq = 10;
const QString kKind = QStringLiteral("FORNECEDORES");
const QString kWhere =
    QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES");

// A commitment of personnel costs: the payroll pays these, not a supplier.
QString payrollKind(const QString &p)
{
    // The element codes are tested twice: against the commitment's CATEGORIA, GRUPO and ELEMENTO
    // columns, and against the same positions inside CATEC_ANT (character 1, character 3,
    // characters 8 and 9). p is the table alias, so payrollKind("P") yields conditions on
    // P.CATEGORIA, P.CATEC_ANT and so on.
    const QString elementsPersonnel = QStringLiteral("('01','03','04','05','10','11','16','92')");
    const QString elementsOther = QStringLiteral("('18','46','48')");
    const QString cat =
        QStringLiteral("SUBSTRING(") + p + QStringLiteral(".CATEC_ANT FROM 1 FOR 1)");
    const QString grp =
        QStringLiteral("SUBSTRING(") + p + QStringLiteral(".CATEC_ANT FROM 3 FOR 1)");
    const QString elm =
        QStringLiteral("SUBSTRING(") + p + QStringLiteral(".CATEC_ANT FROM 8 FOR 2)");
    return QStringLiteral("((%1.CATEGORIA = '3' AND %1.GRUPO = '1' AND %1.ELEMENTO IN %2)"
                          " OR (%1.CATEGORIA = '3' AND %1.GRUPO = '3' AND %1.ELEMENTO IN %3)"
                          " OR (%4 = '3' AND %5 = '1' AND %6 IN %2)"
                          " OR (%4 = '3' AND %5 = '3' AND %6 IN %3))")
        .arg(p, elementsPersonnel, elementsOther, cat, grp, elm);
}

// Falls back when nothing is left after LIMPA_TEXTO and trimming: a value of only spaces gives the
// fallback.
QString cleanedOr(const QString &text, const QString &fallback)
{
    const QString cleaned = util::LIMPA_TEXTO(text).trimmed();
    return cleaned.isEmpty() ? fallback : cleaned;
}

} // namespace

// Each branch finds its suppliers' keys first (one DISTINCT over narrow rows) and reads the
// wide columns of those suppliers after: the union then sorts one row per supplier instead of
// one per commitment and journal line. The columns come from the supplier alone, so the rows
// and their order (the union's, by every column) are those of joining the wide columns first.
LayoutQuery FornecedorRegistro::query(const RunContext &run)
{
    // Both branches share this select list so the UNION lines up column by column. CEPCI and UF
    // fall back to the city and state of the first CADCLI row when the supplier leaves them null.
    // The January row fills the same ten positions in the same order.
    const QString columns =
        QStringLiteral(" A.INSMF, A.NOME, A.CODIF, A.ENDER, A.NUMERO, A.BAIRRO, A.CEP, A.TELEF,"
                       " COALESCE(A.CEPCI, (SELECT FIRST 1 CADCLI.CID FROM CADCLI)) AS CEPCI,"
                       " COALESCE(A.UF, (SELECT FIRST 1 CADCLI.EST FROM CADCLI)) AS UF ");
    // The payroll test looks at the supplier's own commitments: a supplier that was once paid
    // a personnel cost is a payroll payee, while one payroll commitment elsewhere says nothing
    // about the other suppliers.
    QString sql =
        QStringLiteral("SELECT") + columns +
        QStringLiteral("FROM (SELECT DISTINCT E.CODIF FROM DESPES E"
                       " JOIN DESDIS D ON D.FICHA = E.FICHA WHERE E.DATAE <= ") +
        run.period.sqlTo() +
        QStringLiteral(" AND (D.EXTRA = 'N' OR D.BALCO LIKE '3211%') AND E.VADEM <> 0") +
        run.entities.conditionFor(QStringLiteral("D.EMPRESA")) +
        QStringLiteral(") K JOIN DESFOR A ON A.CODIF = K.CODIF"
                       " WHERE (A.CODTIP IN ('01', '02') OR NOT EXISTS (SELECT 1 FROM DESPES P"
                       " JOIN DESDIS Q ON Q.FICHA = P.FICHA WHERE P.CODIF = A.CODIF"
                       " AND P.VADEM <> 0 AND (Q.EXTRA = 'N' OR Q.BALCO LIKE '3211%') AND ") +
        payrollKind(QStringLiteral("P")) + QStringLiteral("))") + QStringLiteral(" UNION SELECT") +
        columns +
        QStringLiteral("FROM (SELECT DISTINCT E.FORN_IDENT FROM CONDIA_TCE E"
                       " WHERE E.DATAE BETWEEN ") +
        run.period.sqlFrom() + QStringLiteral(" AND ") + run.period.sqlTo() +
        run.entities.conditionFor(QStringLiteral("E.UG")) +
        QStringLiteral(") K JOIN DESFOR A ON A.AUDESP_NUMERO = K.FORN_IDENT"
                       " WHERE A.INSMF IS NOT NULL AND A.INSMF <> ''");
    // The January row has CODIF 0, which check() takes as the payroll. The entity is bound as a
    // parameter; toInt gives 0 when the trimmed text is not a number.
    QVariantList values;
    if (run.period.isJanuary()) {
        sql += QStringLiteral(
            " UNION SELECT '00.000.000/0000-00', 'FOLHA DE PAGAMENTO', 0,"
            " COALESCE(T.ENDERECO, 'SEM ENDERECO'), '000', COALESCE(T.BAIRRO, 'SEM BAIRRO'),"
            " COALESCE(T.CEP, '00000000'), COALESCE(T.FONE, '0000-0000'),"
            " (SELECT FIRST 1 CADCLI.CID FROM CADCLI), (SELECT FIRST 1 CADCLI.EST FROM CADCLI)"
            " FROM TABEMPRESA T WHERE T.EMPRESA = ?");
        values << run.entity.trimmed().toInt();
    }
    return LayoutQuery{sql, values};
}

FornecedorRegistro FornecedorRegistro::fromRecord(const QSqlRecord &r, CutValues *cut)
{
    using fields::text;
    // When no cut list is given, the cuts go to this local list, so the fit calls below need no
    // null test.
    CutValues unused;
    CutValues &fit = cut ? *cut : unused;
    FornecedorRegistro s;
    const QString insmf = text(r, "INSMF");
    // The length of the raw INSMF decides the kind: 14 characters is read as a CPF and any other
    // length as a CNPJ.
    const bool cpf = insmf.size() == 14; // a CPF with its mask
    // A document that is empty after cleaning is replaced by the supplier code, with the width a
    // CNPJ gets, and the type becomes "3".
    if (util::LIMPA_TEXTO(insmf).trimmed().isEmpty()) {
        s.CPFCNPJ = util::CODIGO_XML(text(r, "CODIF"), 14);
        s.TIPO = QStringLiteral("3");
    } else {
        s.CPFCNPJ = util::CODIGO_XML(insmf, cpf ? 11 : 14);
        s.TIPO = cpf ? QStringLiteral("1") : QStringLiteral("2");
    }
    // Each fit call limits the value to the given size and records the field label in fit when it
    // cuts.
    s.NOME = fit.fit(util::LIMPA_TEXTO(text(r, "NOME")), 80, QStringLiteral("NOME"));
    s.ENDERECO = fit.fit(cleanedOr(text(r, "ENDER"), QStringLiteral("NAO INFORMADO")), 120,
                         QStringLiteral("ENDEREÇO"));
    // A number with nothing left after SO_NUMEROS and the cut is sent as "0".
    s.NUMERO = fit.fit(util::SO_NUMEROS(text(r, "NUMERO")), 10, QStringLiteral("NÚMERO"));
    if (s.NUMERO.isEmpty())
        s.NUMERO = QStringLiteral("0");
    s.BAIRRO = fit.fit(cleanedOr(text(r, "BAIRRO"), QStringLiteral("NAO INFORMADO")), 80,
                       QStringLiteral("BAIRRO"));
    s.CEP = fit.fit(util::SO_NUMEROS(text(r, "CEP")), 20, QStringLiteral("CEP"));
    // An empty CEP is sent as eight zeros.
    if (s.CEP.isEmpty())
        s.CEP = QStringLiteral("00000000");
    s.FONE = fit.fit(cleanedOr(text(r, "TELEF"), QStringLiteral("NAO INFORMADO")), 20,
                     QStringLiteral("TELEFONE"));
    // UF and city get no default here: check() reports them when blank.
    s.UF = fit.fit(util::LIMPA_TEXTO(text(r, "UF")), 2, QStringLiteral("UF"));
    s.CIDADE = fit.fit(util::LIMPA_TEXTO(text(r, "CEPCI")), 80, QStringLiteral("CIDADE"));
    return s;
}

void FornecedorRegistro::check(const QSqlRecord &r, LayoutScope &scope)
{
    using fields::text;
    // Only the January payroll row has CODIF "0". fail logs under the supplier code with the
    // supplier register as the place to fix it.
    const QString code = text(r, "CODIF");
    const bool payroll = code.trimmed() == QLatin1String("0");
    auto fail = [&](const QString &message) { scope.error(kSeq, kKind, code, message, kWhere); };
    const QString insmf = text(r, "INSMF");
    // Only the first of these three failures is logged: a blank document, then a blank name, then
    // a document shorter than 14 characters.
    if (insmf.trimmed().isEmpty())
        fail(QStringLiteral("CPF/CNPJ DO FORNECEDOR INVALIDO"));
    else if (fields::isBlank(r, "NOME"))
        fail(QStringLiteral("NOME DO FORNECEDOR INVALIDO"));
    else if (insmf.size() < 14)
        fail(QStringLiteral("CPF/CNPJ DO FORNECEDOR INVALIDO"));

    const QString entityWhere = QStringLiteral(
        "*INFORME NO MODULO CONTAS MENU PARAMETROS 5-SISTEMA >> 2-INFORMAÇÕES DA ENTIDADE");
    // The payroll row's city and state come from CADCLI, so its messages use a fixed id and point
    // to the entity settings.
    const QString placeId = payroll ? QStringLiteral("FOLHA (INTERNO)") : code;
    const QString placeWhere = payroll ? entityWhere : kWhere;
    if (fields::isBlank(r, "CEPCI"))
        scope.error(kSeq, kKind, placeId, QStringLiteral("CIDADE DO FORNECEDOR INVALIDO"),
                    placeWhere);
    if (fields::isBlank(r, "UF"))
        scope.error(kSeq, kKind, placeId, QStringLiteral("UF DO FORNECEDOR INVALIDO"), placeWhere);

    // The payroll row is skipped because its document is the fixed placeholder. The CPF digits are
    // checked at length 14 and the CNPJ digits at length 18; other lengths get no digit check
    // here.
    if (!payroll) {
        const bool cpf = insmf.size() == 14;
        if ((cpf && !util::CpfCnpj::isValidCpf(insmf)) ||
            (!cpf && insmf.size() == 18 && !util::CpfCnpj::isValidCnpj(insmf)))
            fail(QStringLiteral("CPF/CNPJ DO FORNECEDOR INVALIDO"));
    }
    // This runs apart from the chain above, so a blank name is logged both there and here.
    if (text(r, "NOME").trimmed().size() < 10)
        fail(QStringLiteral("NOME DO FORNECEDOR INVALIDO, DEVE TER NO MINIMO 10 CARACTERES"));
    CutValues cut;
    // The record that fromRecord returns is thrown away; only the list of cuts is used.
    fromRecord(r, &cut);
    if (!cut.isEmpty())
        fail(cut.message());
}

void FornecedorRegistro::checkRegister(LayoutScope &scope)
{
    // The entities of kinds 1 and 2 first, as the collector lists them.
    const QList<QSqlRecord> entities = scope.select(
        {QStringLiteral("SELECT E.CGC, MIN(E.NOME) AS NOME,"
                        " MIN(CASE WHEN E.TIPO IN ('1', '2') THEN 0 ELSE 1 END) AS ORDEM,"
                        " (SELECT COUNT(*) FROM DESFOR F WHERE F.INSMF = E.CGC) AS FORNECEDORES"
                        " FROM TABEMPRESA E WHERE E.CGC IS NOT NULL AND E.CGC <> ''"
                        " GROUP BY E.CGC ORDER BY 3, 1"),
         {}});
    for (const QSqlRecord &e : entities) {
        // The count is an exact match of DESFOR.INSMF against the entity's CGC, so a document
        // written with a different mask counts as not registered.
        if (e.value(QStringLiteral("FORNECEDORES")).toInt() > 0)
            continue;
        scope.error(kSeq, kKind, fields::text(e, "CGC"),
                    QStringLiteral("FORNECEDOR NÃO CADASTRADO [") + fields::text(e, "NOME") +
                        QStringLiteral("]"),
                    QStringLiteral("FAÇA O CADASTRO NO MODULO CONTAS MENU CADASTROS AUXILIARES, "
                                   "3-FORNECEDORES"));
    }
    const QList<QSqlRecord> twice = scope.select(
        {QStringLiteral("SELECT F.INSMF, COUNT(*) AS VEZES FROM DESFOR F WHERE F.INSMF IS NOT NULL"
                        " GROUP BY F.INSMF HAVING COUNT(*) > 1 ORDER BY 2, 1"),
         {}});
    // Each document held by more than one supplier is logged once, those with the fewest repeats
    // first. Null documents are left out, but empty strings are grouped, so several suppliers with
    // an empty document are reported too.
    for (const QSqlRecord &d : twice) {
        scope.error(kSeq, kKind, fields::text(d, "INSMF"),
                    QStringLiteral("FORNECEDOR EM DUPLICIDADE"),
                    QStringLiteral("INFORME NESSE MESMO MÓDULO EM UTILITÁRIOS > ACERTA CADASTRO "
                                   "DUPLICADOS"));
    }
}

} // namespace zolt::sagres
