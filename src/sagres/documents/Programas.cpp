/*
 * Lists the government programmes. query filters the programme table by insertion date through
 * FILTRA_DATA and joins the PPA objectives. check and write both pass through programmeTexts, so
 * the lengths check reports as cut are exactly the texts write sends. check also reports a blank
 * name; both checks use sequence 3, keyed by programme code.
 */
#include "sagres/documents/Programas.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/documents/CutValues.h"
#include "sagres/documents/InsertionFilter.h"
#include "sagres/documents/RecordFields.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

std::optional<LayoutQuery> Programas::query(const RunContext &run) const
{
    // The LEFT JOIN keeps programmes that have no objectives row; programmeTexts gives those "NADA
    // INFORMADO".
    return LayoutQuery{
        QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS"
                       " FROM TABPROGRAMA A"
                       " LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA") +
            FILTRA_DATA(run, QStringLiteral(" WHERE ("), QStringLiteral("A.DT_INSERIR")),
        {}};
}

namespace {

// The name and the objectives as the court's fields hold them.
struct ProgrammeTexts
{
    QString name;
    QString objectives;
};

// Without a cut collector the texts are fitted into a local throwaway, so write gets the same
// fitted values while nothing is reported.
ProgrammeTexts programmeTexts(const QSqlRecord &r, CutValues *cut = nullptr)
{
    using fields::text;
    CutValues unused;
    CutValues &fit = cut ? *cut : unused;
    // Null or all-blank objectives are replaced before cleaning, so the field is never sent empty.
    const QString objectives =
        fields::isBlank(r, "OBJETIVOS") ? QStringLiteral("NADA INFORMADO") : text(r, "OBJETIVOS");
    // After cleaning and removing line breaks, the name is fitted to 69 characters and the
    // objectives to 149. The labels name the field in the cut message.
    return {fit.fit(util::TIRA_QUEBRAS(util::LIMPA_TEXTO(text(r, "NOME"))), 69,
                    QStringLiteral("DENOMINAÇÃO")),
            fit.fit(util::TIRA_QUEBRAS(util::LIMPA_TEXTO(objectives)), 149,
                    QStringLiteral("OBJETIVOS"))};
}

} // namespace

void Programas::check(const QSqlRecord &r, LayoutScope &scope)
{
    const QString kind = QStringLiteral("PROGRAMAS");
    const QString where =
        QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS");
    // A blank name is reported here and still passes to the fitting below, which may report
    // further cuts.
    if (fields::isBlank(r, "NOME")) {
        scope.error(3, kind, fields::text(r, "PROGRAMA"),
                    QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"), where);
    }
    CutValues cut;
    // The texts are computed only to fill cut; the result is discarded.
    programmeTexts(r, &cut);
    if (!cut.isEmpty())
        scope.error(3, kind, fields::text(r, "PROGRAMA"), cut.message(), where);
}

void Programas::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    const ProgrammeTexts texts = programmeTexts(r);
    doc.beginElement(QStringLiteral("Programa"));
    // The programme code is passed through CODIGO_XML with 4.
    doc.textElement(QStringLiteral("codigoPrograma"),
                    util::CODIGO_XML(fields::text(r, "PROGRAMA"), 4));
    doc.textElement(QStringLiteral("denominacaoPrograma"), texts.name);
    doc.textElement(QStringLiteral("descricaoObjePrograma"), texts.objectives);
    doc.endElement();
}

} // namespace zolt::sagres
