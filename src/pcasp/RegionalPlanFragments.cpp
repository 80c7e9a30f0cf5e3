/*
 * Builds the account-detail tables of eight states and hands each out as a shared constant. Each
 * builder starts from an empty ContaCorrenteTable. All but Acre's first call insertGenericKindZero
 * with a flag, then every builder adds numbered kinds through insertPlanRows; each row pairs a
 * kind number with the columns given to cols() and a third boolean value. The public accessors
 * keep their tables in function-local statics, built once on the first call and returned by
 * reference for the rest of the program, so every caller shares one constant table. Only the
 * Pernambuco accessor chooses between two tables, and it chooses by year.
 */
#include "pcasp/RegionalPlanFragments.h"

#include "pcasp/PlanRow.h"

namespace zolt::pcasp {

using namespace planColumns;

namespace {

// The flag picks the form of kinds 2 and 6 only. Kinds 1, 3, 4, 5 and 7 are written once, above
// the branch, so a change to them reaches both years.
ContaCorrenteTable buildPernambuco(bool apos2014)
{
    ContaCorrenteTable table;
    // Pernambuco passes true here, as Paraiba and Parana do; Amazonas, Minas Gerais, Para and
    // Rondonia pass false.
    insertGenericKindZero(table, true);
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), true},
                              {3, cols({"FORN_IDENT ISF"}), true},
                              {4, cols({"CODRE", kFonte}), true},
                              {5, cols({kDotacao}), true},
                              {7, cols({"ORGAORECEBEDOR ORGAOCONCESSOR"}), true},
                          });
    // From 2015 the bank domicile carries the account type and the liquidation its number.
    if (apos2014) {
        // Each branch inserts the same two kinds, 2 and 6, so the table holds kinds 1 to 7 in
        // either year.
        insertPlanRows(table, {
                                  {2, cols({kBanco, "CONTA_TIPO ISF"}), true},
                                  {6, cols({kEmpenho, "DATA_XML NUMLIQ"}), true},
                              });
    } else {
        insertPlanRows(table, {
                                  {2, cols({kBanco, "ISF"}), true},
                                  {6, cols({kEmpenho, "DATA_XML"}), true},
                              });
    }
    return table;
}

// The largest table in this file: kinds 1 to 33 with no gap, every row carrying true, after a
// false call to insertGenericKindZero.
ContaCorrenteTable buildAmazonas()
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    // Several kinds share their leading columns and differ only in the tail. For example, kinds
    // 10, 11 and 12 all start with kEmpenho and DATA_XML and then add nothing, NUMLIQ, or ORDPGSEQ
    // with kFonte, so editing one of them leaves its neighbours unchanged.
    insertPlanRows(table,
                   {
                       {1, cols({kFonte, "ISF"}), true},
                       {2, cols({kBanco, "CONTA_TIPO ISF"}), true},
                       {3, cols({"FORN_IDENT ISF"}), true},
                       {4, cols({"CODRE", kFonte, "ISF"}), true},
                       {5, cols({"CODRE", kFonte}), true},
                       {6, cols({"CODRE", kFonte, "VINGRUPO VINCODIGO"}), true},
                       {7, cols({kDotacao}), true},
                       {8, cols({kAto, kDotacao}), true},
                       {9, cols({kEmpenho}), true},
                       {10, cols({kEmpenho, "DATA_XML"}), true},
                       {11, cols({kEmpenho, "DATA_XML NUMLIQ"}), true},
                       {12, cols({kEmpenho, "DATA_XML ORDPGSEQ", kFonte}), true},
                       {13, cols({kEmpenho, "DTREF"}), true},
                       {14, cols({kEmpenho, "DATA_XML NDOC_TIPO"}), true},
                       {15, cols({kEmpenho, "DATA_XML NUMLIQ NDOC_TIPO"}), true},
                       {16, cols({kEmpenho, "DATA_XML ORDPGSEQ", kBanco, "CONTA_TIPO"}), true},
                       {17, cols({kEmpenho, "FORN_IDENT"}), true},
                       {18, cols({"ORGAORECEBEDOR"}), true},
                       {19, cols({"ORGAOCONCESSOR"}), true},
                       {20, cols({"ISF NDOC ANO_DOC CODLO"}), true},
                       {21, cols({"ISF"}), true},
                       {22, cols({"CDFUNCAO CDSUBFUNCAO ISF"}), true},
                       {23, cols({"CDPROGRAMA CDPROJATIV"}), true},
                       {24, cols({"CDCATEC", kFonte}), true},
                       {25, cols({"CODLO UO", kFonte}), true},
                       {26, cols({"VINGRUPO VINCODIGO"}), true},
                       {27, cols({kFonte, "VINGRUPO VINCODIGO ISF"}), true},
                       {28, cols({kAto}), true},
                       {29, cols({"NDOC ANO_DOC NDOC_TIPO"}), true},
                       {30, cols({kCredor, "NDOC ANO_DOC"}), true},
                       {31, cols({"ORGAORECEBEDOR", kFonte}), true},
                       {32, cols({"ORGAOCONCESSOR", kFonte}), true},
                       {33, cols({"DTREF ISF"}), true},
                   });
    return table;
}

// Numbering starts at 11 and skips 22 and 23, so kinds 1 to 10, 22 and 23 are not inserted by this
// builder.
ContaCorrenteTable buildMinasGerais()
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    insertPlanRows(table, {
                              {11, cols({kFonte, "ISF"}), true},
                              {12, cols({kBanco, "CONTA_TIPO ISF"}), true},
                              {13, cols({"FORN_IDENT ISF"}), true},
                              {14, cols({"CODRE", kFonte}), true},
                              {15, cols({kDotacao}), true},
                              {16, cols({kAto, kDotacao}), true},
                              {17, cols({kEmpenho, "DATA_XML"}), true},
                              {18, cols({kEmpenho, "DATA_XML NUMLIQ"}), true},
                              {19, cols({kEmpenho, "DATA_XML ORDPGSEQ"}), true},
                              {20, cols({kEmpenho, "DTREF"}), true},
                              {21, cols({"ISF"}), true},
                              {24, cols({"ORGAORECEBEDOR ORGAOCONCESSOR"}), true},
                          });
    return table;
}

// Every row here carries false as its third value, where Pernambuco, Amazonas, Minas Gerais,
// Paraiba and Acre use true. Kind 16 is skipped between 15 and 17.
ContaCorrenteTable buildPara()
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), false},
                              {2, cols({kBanco, "CONTA_TIPO"}), false},
                              {3, cols({kCredor}), false},
                              {4, cols({"CODRE", kFonte}), false},
                              {5, cols({"CODRE"}), false},
                              {6, cols({kDotacao}), false},
                              {7, cols({kAto, kDotacao}), false},
                              {8, cols({kEmpenho}), false},
                              {9, cols({kEmpenho, "DATA_XML"}), false},
                              {10, cols({kEmpenho, "DATA_XML NUMLIQ"}), false},
                              {11, cols({kEmpenho, "DATA_XML ORDPGSEQ"}), false},
                              {12, cols({kEmpenho, "DTREF"}), false},
                              {13, cols({kEmpenho, "DATA_XML NDOC_TIPO"}), false},
                              {14, cols({"ORGAORECEBEDOR"}), false},
                              {15, cols({"ORGAOCONCESSOR"}), false},
                              {17, cols({"CDFUNCAO CDSUBFUNCAO"}), false},
                              {18, cols({"VINGRUPO VINCODIGO"}), false},
                          });
    return table;
}

// Kinds 1 to 3 match Pernambuco's later table, but kind 4 adds ISF after the revenue code and
// source. Kind 5 takes the place of Pernambuco's kind 4, and the commitment kinds move to 7 to 9.
ContaCorrenteTable buildParaiba()
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, true);
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), true},
                              {2, cols({kBanco, "CONTA_TIPO ISF"}), true},
                              {3, cols({"FORN_IDENT ISF"}), true},
                              {4, cols({"CODRE", kFonte, "ISF"}), true},
                              {5, cols({"CODRE", kFonte}), true},
                              {6, cols({kDotacao}), true},
                              {7, cols({kEmpenho, "DATA_XML"}), true},
                              {8, cols({kEmpenho, "DATA_XML NUMLIQ"}), true},
                              {9, cols({kEmpenho, "DATA_XML ORDPGSEQ"}), true},
                              {10, cols({"ORGAORECEBEDOR ORGAOCONCESSOR"}), true},
                          });
    return table;
}

// Acre is the only builder in this file that never calls insertGenericKindZero, so its table holds
// just the kinds 1 to 9 inserted below.
ContaCorrenteTable buildAcre()
{
    ContaCorrenteTable table;
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), true},
                              {2, cols({kBanco, "ISF"}), true},
                              {3, cols({"FORN_IDENT ISF"}), true},
                              {4, cols({"CODRE", kFonte}), true},
                              {5, cols({kDotacao}), true},
                              {6, cols({kEmpenho}), true},
                              {7, cols({kEmpenho, "DATA_XML NUMLIQ"}), true},
                              {8, cols({kEmpenho, "DATA_XML ORDPGSEQ"}), true},
                              {9, cols({"ISF"}), true},
                          });
    return table;
}

// The smallest table in this file: four kinds after the insertGenericKindZero call, all carrying
// false.
ContaCorrenteTable buildRondonia()
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, false);
    insertPlanRows(table, {
                              {1, cols({kFonte, "ISF"}), false},
                              {2, cols({kBanco}), false},
                              {3, cols({kCredor}), false},
                              {4, cols({"CODRE"}), false},
                          });
    return table;
}

// Parana mixes the third value: kind 3 is true, kinds 2, 9, 14 and 15 are false, and
// insertGenericKindZero gets true. The kind numbers are sparse, so nothing between 3 and 9 or
// between 9 and 14 is inserted.
ContaCorrenteTable buildParana()
{
    ContaCorrenteTable table;
    insertGenericKindZero(table, true);
    insertPlanRows(table, {
                              {2, cols({kBanco, "CONTA_TIPO"}), false},
                              {3, cols({"FORN_IDENT ISF"}), true},
                              {9, cols({kEmpenho}), false},
                              {14, cols({"CODRE", kFonte}), false},
                              {15, cols({kDotacao}), false},
                          });
    return table;
}

} // namespace

// Years up to and including 2014 get the older table. For example, 2014 gives ate2014 and 2015
// gives apos2014; zero and negative years also fall to ate2014.
const ContaCorrenteTable &RegionalPlanFragments::pernambuco(int ano)
{
    // Both statics are initialised on the first call whatever year is asked. The language
    // guarantees that each is initialised exactly once, even when first calls happen concurrently.
    static const ContaCorrenteTable ate2014 = buildPernambuco(false);
    static const ContaCorrenteTable apos2014 = buildPernambuco(true);
    return ano > 2014 ? apos2014 : ate2014;
}

// Built on first use and kept until the program ends, so the returned reference stays valid for
// every caller.
const ContaCorrenteTable &RegionalPlanFragments::amazonas()
{
    static const ContaCorrenteTable table = buildAmazonas();
    return table;
}

const ContaCorrenteTable &RegionalPlanFragments::minasGerais()
{
    static const ContaCorrenteTable table = buildMinasGerais();
    return table;
}

const ContaCorrenteTable &RegionalPlanFragments::para()
{
    static const ContaCorrenteTable table = buildPara();
    return table;
}

const ContaCorrenteTable &RegionalPlanFragments::paraiba()
{
    static const ContaCorrenteTable table = buildParaiba();
    return table;
}

const ContaCorrenteTable &RegionalPlanFragments::acre()
{
    static const ContaCorrenteTable table = buildAcre();
    return table;
}

const ContaCorrenteTable &RegionalPlanFragments::rondonia()
{
    static const ContaCorrenteTable table = buildRondonia();
    return table;
}

// Like the other single-table accessors, one Parana table serves every year.
const ContaCorrenteTable &RegionalPlanFragments::parana()
{
    static const ContaCorrenteTable table = buildParana();
    return table;
}

} // namespace zolt::pcasp
