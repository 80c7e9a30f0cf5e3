/*
 * Sets up the shared datasets once, in the constructor. Each dataset gets a name, the connection
 * callback and its SELECT. Where rows may be written, it also gets the table and key columns that
 * updates go to. The agent, manager and authorizer registers get a new-row default, and the report
 * header gets two calculated fields built by END_CGC and ANO. qrAux and qrAtualiza run single
 * statements on the current connection.
 */
#include "data/TdmDatasets.h"

#include "data/SqlGateway.h"

#include "data/DatabaseError.h"

#include <QSqlError>

namespace zolt::data {

namespace {

// The registers of managers and of payment authorizers have the same shape: the term of an
// agent (TCEPI_AGENTEPOLITICO) in a budget unit, shown with the agent's and the unit's names.
QString termQuery(const QString &table, const QString &alias)
{
    // %1 is the table and %2 its alias: TCEPI_GESTOR with G gives "FROM TCEPI_GESTOR G ... WHERE
    // G.CODIGO = :CODIGO". The LEFT JOIN keeps a term whose unit has no TABUNIDADE row, leaving
    // NOME_UNIDADE null. The inner JOIN drops a term whose agent row is missing.
    return QStringLiteral("SELECT %2.CODIGO, %2.CODIGO_AG, A.CPF, A.NOME, %2.UNIDADE, "
                          "T.NOME AS NOME_UNIDADE, %2.DTINI, %2.DTFIM "
                          "FROM %1 %2 "
                          "JOIN TCEPI_AGENTEPOLITICO A ON A.CODIGO = %2.CODIGO_AG "
                          "LEFT JOIN TABUNIDADE T ON T.CODAUDESP = %2.UNIDADE "
                          "WHERE %2.CODIGO = :CODIGO")
        .arg(table, alias);
}

// Gives one row per TABEMPRESA entry plus a row with EMPRESA 0 named CONSOLIDADO, built from the
// CADCLI signers. UNION also removes duplicate rows. Concatenating a NULL gives NULL, so
// CARGO_CONTADOR is null when any of its CRC parts is null.
const char *const kAssinar =
    "SELECT EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, NOME_CONT, "
    "CARGO_CONTADOR || ' CRC-' || UF_CRC_CONT || '-' || CRC_CONT AS CARGO_CONTADOR, "
    "NOME_TESOU, CARGO_TESOU FROM TABEMPRESA "
    "UNION "
    "SELECT 0, 'CONSOLIDADO', PREN, PRE, CONN, CON, TESN, TES FROM CADCLI";

// Runs the statement with bound values. A failure throws the engine's text for a statement
// that changes data (its caller translates it), the gateway's message otherwise.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantMap &params,
              bool changesData)
{
    try {
        return SqlGateway::run(db,
                               changesData ? QStringLiteral("gravar os dados")
                                           : QStringLiteral("executar a consulta"),
                               sql, params);
    } catch (const SqlError &error) {
        // For writes, the purpose text is dropped and only the engine's words go up, as a plain
        // DatabaseError. Reads rethrow the SqlError itself, keeping its purpose and the driver's
        // error.
        if (changesData)
            throw DatabaseError(error.engineText());
        throw;
    }
}

} // namespace

TdmDatasets::TdmDatasets(SharedDataSet::ConnectionSource conexao)
    : m_conexao(std::move(conexao)), m_cdsAUX(QStringLiteral("cdsAUX"), m_conexao),
      m_cdsAUX1(QStringLiteral("cdsAUX1"), m_conexao),
      m_cdsAUX_RP(QStringLiteral("cdsAUX_RP"), m_conexao),
      m_cdsAGENTE(QStringLiteral("cdsAGENTE"), m_conexao),
      m_cdsGESTOR(QStringLiteral("cdsGESTOR"), m_conexao),
      m_cdsORDENADOR(QStringLiteral("cdsORDENADOR"), m_conexao),
      m_CdsEntidade(QStringLiteral("CdsEntidade"), m_conexao),
      m_cdsCadCli(QStringLiteral("cdsCadCli"), m_conexao),
      m_cdsCli(QStringLiteral("cdsCli"), m_conexao),
      m_cdsCabRel(QStringLiteral("cdsCabRel"), m_conexao),
      m_cdsASSINAR(QStringLiteral("cdsASSINAR"), m_conexao),
      m_cdsCONCILIA(QStringLiteral("cdsCONCILIA"), m_conexao),
      m_cdsFORNECEDOR(QStringLiteral("cdsFORNECEDOR"), m_conexao),
      m_DSTABWEB(QStringLiteral("DSTABWEB"), m_conexao)
{
    defineRegisters();
    defineReportDatasets();

    m_CdsEntidade.setCommandText(
        QStringLiteral("select * from tabempresa order by empresa ascending"));
    // Writes to TABEMPRESA are keyed by EMPRESA. Datasets given only a SELECT, such as cdsCadCli,
    // get no update table.
    m_CdsEntidade.setUpdateTable(QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")});
    // CADCLI has no key: the client record is only read through these two.
    m_cdsCadCli.setCommandText(QStringLiteral("select * from cadcli"));
    m_cdsCli.setCommandText(QStringLiteral("select * from CADCLI"));
    m_cdsCONCILIA.setCommandText(QStringLiteral("SELECT * FROM SAGRES_CONCILIA"));
    m_cdsCONCILIA.setUpdateTable(QStringLiteral("SAGRES_CONCILIA"), {QStringLiteral("ID")});
    m_cdsFORNECEDOR.setCommandText(QStringLiteral("SELECT * FROM SAGRES_FORNECEDOR"));
    m_cdsFORNECEDOR.setUpdateTable(QStringLiteral("SAGRES_FORNECEDOR"),
                                   {QStringLiteral("CPFCNPJ")});
    m_DSTABWEB.setCommandText(QStringLiteral("select * from TAB_TRANSP_WEB"));
    m_DSTABWEB.setUpdateTable(QStringLiteral("TAB_TRANSP_WEB"), {QStringLiteral("CODIGO")});
}

TdmDatasets::~TdmDatasets() = default;

void TdmDatasets::defineRegisters()
{
    m_cdsAGENTE.setCommandText(
        QStringLiteral("SELECT * FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = :CODIGO"));
    m_cdsAGENTE.setUpdateTable(QStringLiteral("TCEPI_AGENTEPOLITICO"), {QStringLiteral("CODIGO")});
    m_cdsGESTOR.setCommandText(termQuery(QStringLiteral("TCEPI_GESTOR"), QStringLiteral("G")));
    m_cdsGESTOR.setUpdateTable(QStringLiteral("TCEPI_GESTOR"), {QStringLiteral("CODIGO")});
    m_cdsORDENADOR.setCommandText(
        termQuery(QStringLiteral("TCEPI_ORDENADOR"), QStringLiteral("O")));
    m_cdsORDENADOR.setUpdateTable(QStringLiteral("TCEPI_ORDENADOR"), {QStringLiteral("CODIGO")});
    // The database hands out the code of a new row (its insert trigger replaces the 0).
    for (SharedDataSet *registry : {&m_cdsAGENTE, &m_cdsGESTOR, &m_cdsORDENADOR})
        registry->setNewRecordValues({{QStringLiteral("CODIGO"), 0}});
}

void TdmDatasets::defineReportDatasets()
{
    m_cdsCabRel.setCommandText(QStringLiteral("SELECT * FROM CADCLI"));
    DataField address;
    address.name = QStringLiteral("END_CGC");
    m_cdsCabRel.addCalculatedField(address, [](const DataSet::Record &record) {
        return QVariant(END_CGC(record.value(QStringLiteral("ENDERE")).toString(),
                                record.value(QStringLiteral("CGC")).toString()));
    });
    DataField title;
    title.name = QStringLiteral("ANO");
    m_cdsCabRel.addCalculatedField(title, [](const DataSet::Record &record) {
        return QVariant(ANO(record.value(QStringLiteral("MEXER")).toString()));
    });
    m_cdsASSINAR.setCommandText(QString::fromLatin1(kAssinar));
}

void TdmDatasets::setWriteErrorHook(const DataSet::ErrorHook &hook)
{
    // The auxiliary datasets and the three registers get the row error hook. The registers and
    // DSTABWEB also get the post error hook, so the registers have both.
    for (SharedDataSet *refusedRows :
         {&m_cdsAUX, &m_cdsAUX1, &m_cdsAUX_RP, &m_cdsAGENTE, &m_cdsGESTOR, &m_cdsORDENADOR})
        refusedRows->setErrorHook(hook);
    for (SharedDataSet *refusedPosts : {&m_cdsAGENTE, &m_cdsGESTOR, &m_cdsORDENADOR, &m_DSTABWEB})
        refusedPosts->setPostErrorHook(hook);
}

QSqlQuery TdmDatasets::qrAux(const QString &sql, const QVariantMap &params) const
{
    // m_conexao() is called on every run, so statements go to whichever connection is current.
    return run(m_conexao(), sql, params, false);
}

int TdmDatasets::qrAtualiza(const QString &sql, const QVariantMap &params) const
{
    const QSqlQuery query = run(m_conexao(), sql, params, true);
    // Returns the number of rows changed, as the driver reports it.
    return query.numRowsAffected();
}

QString TdmDatasets::END_CGC(const QString &endere, const QString &cgc)
{
    QString digits = cgc;
    // Stored with or without its mask: only the digits count.
    digits.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return endere + QStringLiteral("  -  CNPJ: ") + digits.mid(0, 2) + QLatin1Char('.') +
           digits.mid(2, 3) + QLatin1Char('.') + digits.mid(5, 3) + QLatin1Char('/') +
           digits.mid(8, 4) + QLatin1Char('-') + digits.mid(12, 2);
}

QString TdmDatasets::ANO(const QString &mexer)
{
    // mexer is appended as given; the calculated field passes the CADCLI MEXER column.
    return QStringLiteral("Orçamento Programa     -     Exercício de  ") + mexer;
}

} // namespace zolt::data
