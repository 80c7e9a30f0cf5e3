/*
 * Builds the Piauí and Roraima fragment tables from fixed rows of court-journal text. fragmentOf
 * turns each PiauiRow into a fragment, and insertRows loads an array into a table. buildPiaui
 * joins the rows common to every year with the set for kinds 11, 15 and 16 that matches the
 * exercise, covering kinds 0 through 21. buildRoraima starts from the pre-2016 Piauí table,
 * replaces two kinds and swaps 15 and 16. piaui and roraima build each table once and hand out
 * references to it.
 */
#include "pcasp/PiauiFragments.h"

namespace zolt::pcasp {

namespace {

// The texts are the court journal's fragments exactly as the layouts have always spliced them
// (spacing included); "A" lists are not always the "S" columns and are given as they are.
struct PiauiRow
{
    // Key in the table; inserting a second row with the same kind replaces the first.
    int tipo;
    // Only kind 0 sets this false in the arrays here, so kind 0 answers nothing for "G".
    bool agrupa; // offers "G"
    // Copied verbatim as the "S" text; when agrupa is set, the "G" text is derived from it.
    const char *select;
    // Split on ", " exactly. "UG, BALCO" gives UG and BALCO, while a list written with bare commas
    // would stay one name.
    const char *names;
};

// Kinds whose fragment is the same in every year.
const PiauiRow kComuns[] = {
    {0, false, "CONDIA_TCE.UG,CONDIA_TCE.BALCO ", "UG, BALCO"},
    {1, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO,  CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS "
     "FONGRUPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
     "UG, BALCO, FONGRUPO, ISF"},
    {2, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, "
     "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 "
     "FOR 9) = '111110100' THEN '0'   ELSE COALESCE(CONDIA_TCE.CONTA_TIPO, '1') END AS CONTA_TIPO, "
     "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
     "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ISF"},
    {3, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, COALESCE(CONDIA_TCE.ISF, "
     "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF",
     "UG, BALCO, FORN_TIPO, FORN_IDENT, ISF"},
    {4, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS "
     "INTEGER) AS FONGRUPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
     "UG, BALCO, CODRE, FONGRUPO, ISF"},
    {5, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS "
     "INTEGER) AS FONGRUPO ",
     "UG, BALCO, CODRE, FONGRUPO"},
    {6, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS "
     "INTEGER) AS FONGRUPO ",
     "UG, BALCO, CODRE, FONGRUPO"},
    {7, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.UO, "
     "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, "
     "CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS FONGRUPO ",
     "UG, BALCO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO"},
    {8, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NUMEROATO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, "
     "CONDIA_TCE.UO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, "
     "CONDIA_TCE.CDPROJATIV, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS FONGRUPO, "
     "CONDIA_TCE.DECRETO_TIPOALT ",
     "UG, BALCO, NUMEROATO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, "
     "FONGRUPO, DECRETO_TIPOALT"},
    {9, true, "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC ",
     "UG, BALCO, CODLO, UO, NDOC, ANO_DOC"},
    {10, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC"},
    {12, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
     "CONDIA_TCE.ORDPGSEQ, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS FONGRUPO, "
     "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, "
     "CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, "
     "CONDIA_TCE.CONTA_TIPO  ",
     "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, ORDPGSEQ, FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML, "
     "BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO"},
    {13, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DTREF, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC_TIPO ",
     "UG, BALCO, CODLO, UO, DTREF, ANO_DOC, NDOC"},
    {14, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC_TIPO ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC"},
    {17, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.FORN_IDENT ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, FORN_TIPO, FORN_IDENT"},
    {18, true, "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.ORGAORECEBEDOR ",
     "UG, BALCO, ORGAORECEBEDOR"},
    {19, true, "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.ORGAOCONCESSOR ",
     "UG, BALCO, ORGAOCONCESSOR"},
    {20, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
     "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
     "CONDIA_TCE.CODLO ",
     "UG, BALCO, ISF"},
    {21, true,
     "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) "
     "AS ISF ",
     "UG, BALCO, ISF"},
};

// Kinds 11, 15 and 16 up to 2015.
const PiauiRow kAte2015[] = {
    {11, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ"},
    {15, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ"},
    {16, true,
     "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
     "CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
     "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
     "CONDIA_TCE.ORDPGSEQ  ",
     "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, "
     "DVCONTA_XML, CONTA_TIPO, ORDPGSEQ"},
};

// From 2016 the court asks for the liquidation number (11, 15) and the document kind (15, 16).
const PiauiRow kApos2015[] = {
    {11, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.NUMLIQ ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ"},
    {15, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.NUMLIQ ",
     "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ"},
    {16, true,
     "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, "
     "CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
     "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
     "CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.NDOC_TIPO ",
     "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, "
     "DVCONTA_XML, CONTA_TIPO, ORDPGSEQ"},
};

ContaCorrenteFragment fragmentOf(const PiauiRow &row)
{
    // A Latin-1 conversion is enough for the ASCII texts above.
    const QString select = QString::fromLatin1(row.select);
    const QStringList names = QString::fromLatin1(row.names).split(QLatin1String(", "));
    // The grouped fragments get no separate group-by text; theirs is worked out from select.
    return row.agrupa ? ContaCorrenteFragment::grouped(select, names)
                      : ContaCorrenteFragment::selectOnly(select, names);
}

// Taking the array by reference lets the loop know its length N. Rows go in array order, so a
// later duplicate kind would win.
template <std::size_t N> void insertRows(ContaCorrenteTable &table, const PiauiRow (&rows)[N])
{
    for (const PiauiRow &row : rows)
        table.insert(row.tipo, fragmentOf(row));
}

// kComuns has no kind 11, 15 or 16, and each year set holds exactly those three. The order of the
// two insertRows calls therefore does not matter, and neither set overwrites a common row.
ContaCorrenteTable buildPiaui(bool apos2015)
{
    ContaCorrenteTable table;
    insertRows(table, kComuns);
    if (apos2015)
        insertRows(table, kApos2015);
    else
        insertRows(table, kAte2015);
    // Returned by value, so each call builds a fresh table; buildRoraima then edits its copy.
    return table;
}

// Roraima keeps the forms Piauí used before 2016 and differs in three kinds: the bank
// domicile takes the account type as recorded (no cash-account rule), the inscription of
// carried-over payables has no document kind, and kind 15 is the payment with bank account
// (kind 16 in Piauí) while kind 16 is the liquidation.
const PiauiRow kRoraima[] = {
    {2, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
     "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, "
     "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
     "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ISF"},
    {13, true,
     "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DTREF, "
     "CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC ",
     "UG, BALCO, CODLO, UO, DTREF, ANO_DOC, NDOC"},
};

ContaCorrenteTable buildRoraima()
{
    // A table of its own, not the static that piaui keeps, so the edits below never reach Piauí.
    ContaCorrenteTable table = buildPiaui(false);
    // Overwrites kinds 2 and 13 with the Roraima forms; every other kind keeps its pre-2016 Piauí
    // fragment.
    insertRows(table, kRoraima);
    // Both fragments are copied out before either insert. Inserting 15 first would overwrite the
    // entry that find(15) points to, and kind 16 would then get the payment fragment back. The
    // dereferences hold because buildPiaui(false) always inserts 15 and 16. Afterwards kind 15
    // holds the select ending in BANCO through ORDPGSEQ, and kind 16 the one ending in DATA_XML,
    // NDOC, ANO_DOC.
    const ContaCorrenteFragment pagamento = *table.find(16);
    const ContaCorrenteFragment liquidacao = *table.find(15);
    table.insert(15, pagamento);
    table.insert(16, liquidacao);
    return table;
}

} // namespace

// Both forms are built on the first call, as function-local statics that are initialised once even
// under concurrent calls, and they live until exit. The cut is strict: 2015 and earlier get the
// old forms and 2016 gets the new ones; a year of zero or below also gets the old forms.
const ContaCorrenteTable &PiauiFragments::piaui(int ano)
{
    static const ContaCorrenteTable ate2015 = buildPiaui(false);
    static const ContaCorrenteTable apos2015 = buildPiaui(true);
    return ano > 2015 ? apos2015 : ate2015;
}

// Built once on the first call from its own buildPiaui(false) table, separate from piaui's
// statics.
const ContaCorrenteTable &PiauiFragments::roraima()
{
    static const ContaCorrenteTable table = buildRoraima();
    return table;
}

} // namespace zolt::pcasp
