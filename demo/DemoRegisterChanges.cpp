#include "demo/DemoRegisterChanges.h"

#include "demo/DemoDocuments.h"
#include "demo/DemoTransaction.h"

namespace zolt::demo {

namespace {

QString literal(const QDate &date)
{
    return QLatin1Char('\'') + date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

} // namespace

void DemoRegisterChanges::write()
{
    const int y = m_context.year();
    // Decrees that name no law of their own: the court receives the budget law's number.
    BulkInserter &decrees =
        m_context.table(QStringLiteral("CADDECRETO"),
                        QString::fromLatin1("DECRETO,LEI,DTLAN,DATAPUB,DTLEI").split(u','));
    decrees.insert(
        {QStringLiteral("1"), DbValue(), QDate(y, 1, 20), QDate(y, 1, 21), QDate(y - 1, 12, 18)});
    decrees.insert({QStringLiteral("3"), QStringLiteral("25"), QDate(y, 3, 18), QDate(y, 3, 19),
                    QDate(y, 3, 10)});

    // The administration secretary leaves on 14 March; the successor is registered, manages
    // and authorizes the unit's payments from the 15th. One authorizer at any date still.
    const QString unit = QStringLiteral("'020200'");
    const QDate last(y, 3, 14);
    const QDate first(y, 3, 15);
    m_context
        .table(QStringLiteral("TCEPI_AGENTEPOLITICO"),
               QString::fromLatin1("CODIGO,CPF,RG,ORGAO,NOME,MUNICIPIO,UF,EMAIL,TIPO,DATA")
                   .split(u','))
        .insert({0, DemoDocuments::cpf(quint64(498765432)), QStringLiteral("2233445"),
                 QStringLiteral("SSP-PI"), QStringLiteral("MARIA DAS GRAÇAS LEAL"),
                 QStringLiteral("SÃO JOÃO DO PIAUÍ"), QStringLiteral("PI"),
                 QStringLiteral("mariagracas@sjpiaui.pi.gov.br"), QStringLiteral("5"), first});
    DemoTransaction &t = m_context.transaction();
    for (const char *table : {"TCEPI_GESTOR", "TCEPI_ORDENADOR"}) {
        const QString name = QString::fromLatin1(table);
        t.execute(QStringLiteral("UPDATE %1 SET DTFIM = %2 WHERE UNIDADE = %3")
                      .arg(name, literal(last), unit));
        t.execute(QStringLiteral("INSERT INTO %1 (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) "
                                 "SELECT 0, MAX(CODIGO), %2, %3, %4 FROM TCEPI_AGENTEPOLITICO")
                      .arg(name, unit, literal(first), literal(QDate(y, 12, 31))));
    }
}

} // namespace zolt::demo
