/*
 * Fills the frame that every annex prints around its own lines, using two reads. The first reads
 * the single CADCLI row for the client's name, address, working year, entity, portal flag and
 * logo. The second reads the signatories: from CADCLI again for the consolidated entity, or from
 * the chosen entity's TABEMPRESA row. read runs the two on a fresh frame in that order.
 * referenceLine and entityLine then work only from the fields those reads left behind.
 */
#include "annexes/AnnexFrame.h"

#include "annexes/AnnexError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "data/TdmDatasets.h"

namespace zolt::annexes {

namespace {
// Trims each column it reads, so trailing blanks in the stored value never reach the printed lines
// or the "S" comparison of the portal flag.
QString text(const QSqlQuery &query, int column)
{
    return data::SqlValue::read(query, column).toString().trimmed();
}
} // namespace

QString AnnexFrame::referenceLine(const AnnexPeriod &period) const
{
    // The month name comes from the period, but the year is the client record's MEXER text, not
    // the period's own year.
    return QStringLiteral("Referência : ") + period.monthName() + QStringLiteral(" de ") + year;
}

QString AnnexFrame::entityLine() const
{
    // An empty entityName is what readSignatories leaves for the consolidated entity, so that case
    // prints "Consolidado".
    return entityName.isEmpty() ? QStringLiteral("Entidade: Consolidado")
                                : QStringLiteral("Entidade: ") + entityName;
}

void AnnexFrame::readClient(const QSqlDatabase &db)
{
    // FIRST 1 means only one CADCLI row is ever read; any further rows are ignored.
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("ler o registro do cliente"),
        QStringLiteral("SELECT FIRST 1 CLNT1, ENDERE, CGC, MEXER, EMPRESA, TRANSP_WEB, LOGO "
                       "FROM CADCLI"));
    if (!query.next())
        throw AnnexError(QStringLiteral("O registro do cliente (CADCLI) está vazio: cadastre o "
                                        "cliente no módulo principal antes de imprimir anexos."));
    clientName = text(query, 0);
    address = text(query, 1);
    CNPJ = text(query, 2);
    // Built only after both address and CNPJ are set, since it combines the two.
    addressLine = data::TdmDatasets::END_CGC(address, CNPJ);
    year = text(query, 3);
    clientEntity = data::SqlValue::read(query, 4).toInt();
    // Compared after toUpper, so both "S" and "s" turn the portal flag on.
    publishesOnPortal = text(query, 5).toUpper() == QLatin1String("S");
    logo = data::SqlValue::read(query, 6).toByteArray();
}

void AnnexFrame::readSignatories(const QSqlDatabase &db, const AnnexSelection &selection)
{
    // The consolidated entity is signed by the client record's officers.
    const bool consolidated = selection.consolidated();
    // The consolidated statement selects the literal 'CONSOLIDADO' as column 0 so that columns 1
    // to 4 line up with the TABEMPRESA statement; its name is dropped anyway.
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("ler os assinantes da entidade"),
        consolidated ? QStringLiteral("SELECT FIRST 1 'CONSOLIDADO', PREN, PRE, CONN, CON "
                                      "FROM CADCLI")
                     : QStringLiteral("SELECT NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, "
                                      "CARGO_CONTADOR FROM TABEMPRESA WHERE EMPRESA = ?"),
        consolidated ? QVariantList{} : QVariantList{selection.entity()});
    // The message shows CodEmp as typed, for example "02", rather than the integer used in the
    // query.
    if (!query.next())
        throw AnnexError(QStringLiteral("Entidade %1 não encontrada.").arg(selection.CodEmp));
    entityName = consolidated ? QString() : text(query, 0);
    const report::Signatory authority{text(query, 1), text(query, 2)};
    const report::Signatory accountant{text(query, 3), text(query, 4)};
    // Throws only when both names are empty; a frame with just one of the two signatories is
    // accepted.
    if (authority.name.isEmpty() && accountant.name.isEmpty())
        throw AnnexError(
            consolidated
                ? QStringLiteral("O cliente não tem assinantes: preencha o prefeito e o contador "
                                 "no cadastro do cliente.")
                : QStringLiteral("A entidade %1 - %2 não tem assinantes: preencha o nome da "
                                 "autoridade e do contador no cadastro de entidades.")
                      .arg(selection.CodEmp, entityName));
    signatories = {authority, accountant};
}

AnnexFrame AnnexFrame::read(const QSqlDatabase &db, const AnnexSelection &selection)
{
    AnnexFrame frame;
    frame.readClient(db);
    frame.readSignatories(db, selection);
    return frame;
}

} // namespace zolt::annexes
