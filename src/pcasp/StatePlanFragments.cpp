/*
 * Builds the year-dependent account-detail tables for the default plan SP, for Mato Grosso and for
 * Bahia, and returns each as a shared constant. Each builder fills an empty ContaCorrenteTable
 * through insertPlanRows, after insertGenericKindZero where that is called, and the São Paulo
 * builder also inserts one fragment directly. Year switches inside a builder add the same kinds on
 * either branch, so only their columns change. The Mato Grosso 2015 table is instead made by
 * copying the current table and writing three kinds over the copy. Every accessor builds all of
 * its tables on the first call and keeps them in function-local statics.
 */
#include "pcasp/StatePlanFragments.h"

#include "pcasp/PlanRow.h"

namespace zolt::pcasp {

using namespace planColumns;

namespace {

// The flag chooses the columns of kinds 9, 11 and 12 only; every other kind, including the
// directly inserted kind 4, is the same in both years.
ContaCorrenteTable buildSaoPaulo(bool apos2013)
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    // Kind 7 passes two strings to cols(), the category-to-project list and the FONGRUPO group,
    // and kind 8 pairs kAto with the same list. The numbering skips 4, 9, 11 and 12, which are
    // added below.
    insertPlanRows(
        table,
        {
            {1, cols({"FONGRUPO VINGRUPO VINCODIGO"}), false},
            {2, cols({kBanco}), false},
            {3, cols({kCredor}), false},
            {5, cols({"CODRE FONGRUPO VINGRUPO VINCODIGO"}), false},
            {6, cols({"CODRE FONGRUPO"}), false},
            {7,
             cols({"CDCATEC CODLO UO CDFUNCAO CDSUBFUNCAO CDPROGRAMA CDPROJATIV",
                   "FONGRUPO VINGRUPO VINCODIGO"}),
             false},
            {8, cols({kAto, "CDCATEC CODLO UO CDFUNCAO CDSUBFUNCAO CDPROGRAMA CDPROJATIV"}), false},
            {10, cols({kEmpenho, "DATA_XML"}), false},
            {13, cols({kEmpenho, "DTREF"}), false},
            {14, cols({kEmpenho, "DATA_XML NDOC_TIPO"}), false},
            {15, cols({kEmpenho, "NUMLIQ NDOC_TIPO"}), false},
            {16, cols({kEmpenho, "ORDPGSEQ NDOC_TIPO"}), false},
            {17, cols({kCredor, "NDOC ANO_DOC"}), false},
            {18, cols({kCredor, "CDCATEC"}), false},
            {19, cols({"CDCATEC FONGRUPO"}), false},
            {20, cols({"CDFUNCAO CDSUBFUNCAO"}), false},
            {21, cols({"CDPROGRAMA CDPROJATIV"}), false},
            {22, cols({"VINGRUPO VINCODIGO"}), false},
            {23, cols({"FONGRUPO"}), false},
            {24, cols({kAto}), false},
            {25, cols({"CODLO UO"}), false},
            {26, cols({"CODLO UO FONGRUPO"}), false},
            {27, cols({"CODRE VINGRUPO VINCODIGO"}), false},
            {28, cols({"CDCATEC CODLO UO"}), false},
            {29, cols({"NDOC ANO_DOC NDOC_TIPO"}), false},
            {30, cols({"ORGAORECEBEDOR"}), false},
            {31, cols({"ORGAORECEBEDOR FONGRUPO"}), false},
            {32, cols({"ORGAOCONCESSOR"}), false},
            {33, cols({"ORGAOCONCESSOR FONGRUPO"}), false},
            {34, cols({"DATA_XML"}), false},
            {35, cols({"DTREF"}), false},
        });
    // The revenue identifier has always been stored without the closing blank.
    table.insert(4, ContaCorrenteFragment::selectOnly(
                        QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE"),
                        {QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("CODRE")}));
    // From 2014 commitments, liquidations and payments also carry the resource source.
    if (apos2013) {
        // Both branches fill kinds 9, 11 and 12, so kinds 1 to 35 are all present in either year.
        insertPlanRows(table,
                       {
                           {9, cols({kEmpenho, "FONGRUPO VINGRUPO VINCODIGO"}), false},
                           {11, cols({kEmpenho, "DATA_XML NUMLIQ FONGRUPO"}), false},
                           {12, cols({kEmpenho, "ORDPGSEQ FONGRUPO VINGRUPO VINCODIGO"}), false},
                       });
    } else {
        insertPlanRows(table, {
                                  {9, cols({kEmpenho}), false},
                                  {11, cols({kEmpenho, "NUMLIQ"}), false},
                                  {12, cols({kEmpenho, "ORDPGSEQ"}), false},
                              });
    }
    return table;
}

// Every kind of the current Mato Grosso table; the 2015 table is its first 28 kinds with the
// forms of that year (see below).
ContaCorrenteTable buildMatoGrosso()
{
    // Kinds 10 to 12 and kinds 14 to 16 have the same columns, except that kind 12 also ends with
    // kFonte; each kind is its own row, so changing one set does not change the other.
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), false},
                              {2, cols({kBanco, "CONTA_TIPO ISF"}), false},
                              {3, cols({kCredor, "ISF"}), false},
                              {4, cols({"CODRE", kFonte, "ISF"}), false},
                              {5, cols({"CODRE", kFonte}), false},
                              {6, cols({"CODRE"}), false},
                              {7, cols({kDotacao}), false},
                              {8, cols({kAto, kDotacao}), false},
                              {9, cols({kEmpenho}), false},
                              {10, cols({kEmpenho, "DATA_XML"}), false},
                              {11, cols({kEmpenho, "DATA_XML NUMLIQ"}), false},
                              {12, cols({kEmpenho, "DATA_XML ORDPGSEQ", kFonte}), false},
                              {13, cols({kEmpenho, "DTREF"}), false},
                              {14, cols({kEmpenho, "DATA_XML"}), false},
                              {15, cols({kEmpenho, "DATA_XML NUMLIQ"}), false},
                              {16, cols({kEmpenho, "DATA_XML ORDPGSEQ"}), false},
                              {17, cols({kEmpenho, "FORN_IDENT"}), false},
                              {18, cols({"ORGAORECEBEDOR"}), false},
                              {19, cols({"ORGAOCONCESSOR"}), false},
                              {20, cols({"ISF NDOC ANO_DOC"}), false},
                              {21, cols({"ISF"}), false},
                              {22, cols({"CDFUNCAO CDSUBFUNCAO"}), false},
                              {23, cols({"CDPROGRAMA CDPROJATIV"}), false},
                              {24, cols({"CDCATEC"}), false},
                              {25, cols({"CODLO UO"}), false},
                              {26, cols({"VINGRUPO VINCODIGO"}), false},
                              {27, cols({kFonte, "VINGRUPO VINCODIGO"}), false},
                              {28, cols({"CODRE VINGRUPO VINCODIGO"}), false},
                              {29, cols({"CDCATEC", kFonte}), false},
                              {30, cols({"NDOC ANO_DOC NDOC_TIPO"}), false},
                              {31, cols({kCredor, "NDOC ANO_DOC"}), false},
                              {32, cols({"ORGAORECEBEDOR", kFonte}), false},
                              {33, cols({"ORGAOCONCESSOR", kFonte}), false},
                              {34, cols({"DTREF"}), false},
                          });
    return table;
}

// In 2015 Mato Grosso had kinds 0 to 27 only, without the account type of the bank domicile
// and without the liquidation number.
ContaCorrenteTable buildMatoGrosso2015()
{
    // The current table is built here only as a source to copy from and is destroyed on return.
    // The static in matoGrosso() means this happens once, so the first matoGrosso() call runs
    // buildMatoGrosso twice.
    const ContaCorrenteTable current = buildMatoGrosso();
    ContaCorrenteTable table;
    // Dereferencing find() requires every kind from 0 to 27 to exist in the current table. Kinds 1
    // to 27 come from its insertPlanRows call; no row there inserts kind 0, so kind 0 must come
    // from its insertGenericKindZero call.
    for (int tipo = 0; tipo <= 27; ++tipo)
        table.insert(tipo, *current.find(tipo));
    // These three kinds are written again after the copy, so their 2015 forms replace the copied
    // ones. Kind 2 loses CONTA_TIPO, and kinds 11 and 15 lose NUMLIQ, which makes them equal to
    // kinds 10 and 14.
    insertPlanRows(table, {
                              {2, cols({kBanco, "ISF"}), false},
                              {11, cols({kEmpenho, "DATA_XML"}), false},
                              {15, cols({kEmpenho, "DATA_XML"}), false},
                          });
    return table;
}

// Bahia after 2015 uses its own numbering with no insertGenericKindZero call: kinds 1 to 11, then
// 14, 17, 18 and 99, and none of the 19-to-35 kinds of the older table.
ContaCorrenteTable buildBahiaApos2015()
{
    ContaCorrenteTable table;
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), false},
                              {2, cols({kBanco, "CONTA_TIPO ISF"}), false},
                              {3, cols({kCredor, "ISF"}), false},
                              {4, cols({"CODRE", kFonte, "ISF"}), false},
                              {5, cols({"CODRE", kFonte}), false},
                              {6, cols({kDotacao}), false},
                              {7, cols({kAto, kDotacao}), false},
                              {8, cols({kEmpenho}), false},
                              {9, cols({kEmpenho, "DATA_XML NUMLIQ"}), false},
                              {10, cols({kEmpenho, "DATA_XML ORDPGSEQ"}), false},
                              {11, cols({kEmpenho, "DTREF"}), false},
                              {14, cols({"ORGAORECEBEDOR"}), false},
                              {17, cols({"ORGAOCONCESSOR"}), false},
                              {18, cols({"ISF"}), false},
                              {99, cols({"FICHA_DES"}), false},
                          });
    return table;
}

// Serves both 2013-and-before and 2014 to 2015. The flag only changes kinds 1 to 5, and both forms
// of kind 5 pair the revenue code with a source: kFonte after 2013, FONGRUPO before.
ContaCorrenteTable buildBahiaAte2015(bool apos2013)
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    // Kinds 9 to 18 and 26 are never inserted in this table, in either year.
    insertPlanRows(
        table,
        {
            {6, cols({"CDCATEC CODLO UO CDFUNCAO CDSUBFUNCAO CDPROGRAMA CDPROJATIV FONGRUPO"}),
             false},
            {7, cols({kAto, "CDCATEC CODLO UO"}), false},
            {8, cols({kEmpenho}), false},
            {19, cols({kEmpenho, "DATA_XML"}), false},
            {20, cols({kEmpenho, "NUMLIQ"}), false},
            {21, cols({kEmpenho, "ORDPGSEQ"}), false},
            {22, cols({kEmpenho, "DTREF"}), false},
            {23, cols({kEmpenho, "DATA_XML NDOC_TIPO"}), false},
            {24, cols({"FORN_IDENT NDOC ANO_DOC"}), false},
            {25, cols({"ORGAORECEBEDOR"}), false},
            {27, cols({"ORGAOCONCESSOR"}), false},
            {28, cols({"CDFUNCAO CDSUBFUNCAO"}), false},
            {29, cols({"CDPROGRAMA CDPROJATIV"}), false},
            {30, cols({"VINGRUPO VINCODIGO"}), false},
            {31, cols({"FONGRUPO VINGRUPO VINCODIGO"}), false},
            {32, cols({"CDCATEC FONGRUPO"}), false},
            {33, cols({"CODLO UO"}), false},
            {34, cols({"DATA_XML"}), false},
            {35, cols({"DTREF"}), false},
            {99, cols({"FICHA_DES"}), false},
        });
    // From 2014 the first four kinds carry the surplus attribute.
    if (apos2013) {
        insertPlanRows(table, {
                                  {1, cols({kFonte, "ISF"}), false},
                                  {2, cols({kBanco, "ISF"}), false},
                                  {3, cols({kCredor, "ISF"}), false},
                                  {4, cols({"CODRE ISF"}), false},
                                  {5, cols({"CODRE", kFonte}), false},
                              });
    } else {
        insertPlanRows(table, {
                                  {1, cols({"FONGRUPO"}), false},
                                  {2, cols({kBanco}), false},
                                  {3, cols({kCredor}), false},
                                  {4, cols({"CODRE"}), false},
                                  {5, cols({"CODRE FONGRUPO"}), false},
                              });
    }
    return table;
}

} // namespace

// 2013 and earlier give ate2013, and 2014 onward give apos2013. For example, saoPaulo(2014)
// returns the table whose kind 11 adds FONGRUPO after NUMLIQ.
const ContaCorrenteTable &StatePlanFragments::saoPaulo(int ano)
{
    static const ContaCorrenteTable ate2013 = buildSaoPaulo(false);
    static const ContaCorrenteTable apos2013 = buildSaoPaulo(true);
    return ano > 2013 ? apos2013 : ate2013;
}

// Only the exact text "2015" selects the 2015 table. Any other string, including one with
// surrounding spaces or an empty exercise, gets the current table with kinds up to 34.
const ContaCorrenteTable &StatePlanFragments::matoGrosso(const QString &exercicio)
{
    static const ContaCorrenteTable de2015 = buildMatoGrosso2015();
    static const ContaCorrenteTable demais = buildMatoGrosso();
    return exercicio == QLatin1String("2015") ? de2015 : demais;
}

// Three ranges: 2016 and later give apos2015, 2014 and 2015 give de2014a2015, and 2013 or earlier,
// zero included, gives ate2013. All three tables are built on the first call.
const ContaCorrenteTable &StatePlanFragments::bahia(int ano)
{
    static const ContaCorrenteTable apos2015 = buildBahiaApos2015();
    static const ContaCorrenteTable de2014a2015 = buildBahiaAte2015(true);
    static const ContaCorrenteTable ate2013 = buildBahiaAte2015(false);
    if (ano > 2015)
        return apos2015;
    return ano > 2013 ? de2014a2015 : ate2013;
}

} // namespace zolt::pcasp
