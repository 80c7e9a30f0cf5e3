#pragma once

#include "pcasp/ContaCorrenteColumns.h"
#include "pcasp/ContaCorrenteTable.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace zolt::pcasp {

// One kind of a plan whose fragments are built from column names (see ContaCorrenteColumns).
// The column lists of these plans follow the court layouts of their states as far as this
// module knows them; only Piauí's are used by the layouts here.
struct PlanRow
{
    int tipo;
    QString columns;
    bool agrupa; // offers "G"
};

// The fragment every plan without a stored table gives for any kind, and kind 0 of most plans:
// entity, plan account and surplus attribute.
inline constexpr const char *kSelectGenerico =
    "CONDIA_TCE.UG,CONDIA_TCE.BALCO, "
    "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ";

inline void insertPlanRows(ContaCorrenteTable &table, std::initializer_list<PlanRow> rows)
{
    for (const PlanRow &row : rows) {
        table.insert(row.tipo, row.agrupa ? ContaCorrenteColumns::grouped(row.columns)
                                          : ContaCorrenteColumns::selectOnly(row.columns));
    }
}

// Kind 0 as the generic row; "G", where the plan offers it, is its select list without alias.
inline void insertGenericKindZero(ContaCorrenteTable &table, bool agrupa)
{
    const QString select = QString::fromLatin1(kSelectGenerico);
    const QStringList names{QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("ISF")};
    table.insert(0, agrupa ? ContaCorrenteFragment::grouped(select, names)
                           : ContaCorrenteFragment::selectOnly(select, names));
}

// Detail column groups shared by the plans built from column names.
namespace planColumns {
inline constexpr char kFonte[] = "FONGRUPO_INT";
inline constexpr char kBanco[] = "BANCO AGENCIA DVAGENCIA CONTA_XML DVCONTA_XML";
inline constexpr char kCredor[] = "FORN_TIPO FORN_IDENT";
inline constexpr char kDotacao[] =
    "CDCATEC CODLO UO CDFUNCAO CDSUBFUNCAO CDPROGRAMA CDPROJATIV FONGRUPO_INT";
inline constexpr char kAto[] = "NUMEROATO DECRETO_TIPOALT";
inline constexpr char kEmpenho[] = "CODLO UO NDOC ANO_DOC";
} // namespace planColumns

// Column groups and names joined into one column list.
inline QString cols(std::initializer_list<const char *> parts)
{
    QStringList list;
    for (const char *part : parts)
        list << QString::fromLatin1(part);
    return list.join(QLatin1Char(' '));
}

} // namespace zolt::pcasp
