#include "sagres/documents/Programas.h"

#include "sagres/DocumentWriter.h"
#include "sagres/LayoutScope.h"
#include "sagres/documents/InsertionFilter.h"
#include "sagres/documents/RecordFields.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

namespace zolt::sagres {

std::optional<LayoutQuery> Programas::query(const RunContext &run) const
{
    return LayoutQuery{
        QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS"
                       " FROM TABPROGRAMA A"
                       " LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA") +
            FILTRA_DATA(run, QStringLiteral(" WHERE ("), QStringLiteral("A.DT_INSERIR")),
        {}};
}

void Programas::check(const QSqlRecord &r, LayoutScope &scope)
{
    if (fields::isBlank(r, "NOME")) {
        scope.error(3, QStringLiteral("PROGRAMAS"), fields::text(r, "PROGRAMA"),
                    QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"),
                    QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS"));
    }
}

void Programas::write(const QSqlRecord &r, DocumentWriter &doc, const RunContext &)
{
    using fields::text;
    const QString objectives =
        fields::isBlank(r, "OBJETIVOS") ? QStringLiteral("NADA INFORMADO") : text(r, "OBJETIVOS");
    doc.beginElement(QStringLiteral("Programa"));
    doc.textElement(QStringLiteral("codigoPrograma"), util::CODIGO_XML(text(r, "PROGRAMA"), 4));
    doc.textElement(QStringLiteral("denominacaoPrograma"),
                    util::TIRA_QUEBRAS(util::LIMPA_TEXTO(text(r, "NOME"))).left(69));
    doc.textElement(QStringLiteral("descricaoObjePrograma"),
                    util::TIRA_QUEBRAS(util::LIMPA_TEXTO(objectives)).left(149));
    doc.endElement();
}

} // namespace zolt::sagres
