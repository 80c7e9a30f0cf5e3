#pragma once

#include "data/SharedDataSet.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantMap>

namespace zolt::data {

// The datasets that several windows share, all on the suite connection, and the two
// general-purpose queries. Owned by the data module for the whole run.
//
// Error hooks: whoever builds the data module hands in the translation of database errors
// (setWriteErrorHook), because this layer must not know the user dialogue. The registers of
// political agents, managers and authorizers pass every refused post and every row the database
// refused to it; cdsAUX, cdsAUX1 and cdsAUX_RP the refused rows; DSTABWEB its refused posts
// only (a refused write of a published report reaches the publishing code, which reports it).
//
// A row the database refuses is reconciled by the dataset layer: a refused delete is undone
// (the row shows again as stored), any other refused change stays with the user's values.
class TdmDatasets
{
public:
    explicit TdmDatasets(SharedDataSet::ConnectionSource conexao);
    ~TdmDatasets();
    TdmDatasets(const TdmDatasets &) = delete;
    TdmDatasets &operator=(const TdmDatasets &) = delete;

    void setWriteErrorHook(const DataSet::ErrorHook &hook);

    // qrAux: runs a query with bound values and returns it before its first row (forward
    // only, exact NUMERIC as text; read values with SqlValue::read, which drops CHAR padding).
    // Throws DatabaseError with the engine's reason.
    QSqlQuery qrAux(const QString &sql, const QVariantMap &params = {}) const;
    // qrAtualiza: runs a statement that changes data; returns the rows it touched. Throws
    // DatabaseError whose message is the engine's own text, for the error translation.
    int qrAtualiza(const QString &sql, const QVariantMap &params = {}) const;

    // Command set by the caller (setCommandText, setUpdateTable) before opening.
    SharedDataSet &cdsAUX() { return m_cdsAUX; }
    SharedDataSet &cdsAUX1() { return m_cdsAUX1; }
    SharedDataSet &cdsAUX_RP() { return m_cdsAUX_RP; }
    // Registers, opened for one CODIGO (parameter "CODIGO"); new rows start with CODIGO = 0,
    // which the database replaces with the next number.
    SharedDataSet &cdsAGENTE() { return m_cdsAGENTE; }
    SharedDataSet &cdsGESTOR() { return m_cdsGESTOR; }
    SharedDataSet &cdsORDENADOR() { return m_cdsORDENADOR; }
    // Accounting entities, by EMPRESA.
    SharedDataSet &CdsEntidade() { return m_CdsEntidade; }
    // The client record, for windows that bind to it.
    SharedDataSet &cdsCadCli() { return m_cdsCadCli; }
    SharedDataSet &cdsCli() { return m_cdsCli; }
    // Report header (pipeline ppCliente): CADCLI with END_CGC and ANO.
    SharedDataSet &cdsCabRel() { return m_cdsCabRel; }
    // Signatories per entity plus the consolidated row (pipeline ppDBASSINAR).
    SharedDataSet &cdsASSINAR() { return m_cdsASSINAR; }
    SharedDataSet &cdsCONCILIA() { return m_cdsCONCILIA; }
    SharedDataSet &cdsFORNECEDOR() { return m_cdsFORNECEDOR; }
    // Reports published on the transparency portal.
    SharedDataSet &DSTABWEB() { return m_DSTABWEB; }

    // The report header's address line: address, "  -  CNPJ: " and the CNPJ punctuated as
    // 99.999.999/9999-99 whatever punctuation it was stored with.
    static QString END_CGC(const QString &endere, const QString &cgc);
    static QString ANO(const QString &mexer);

private:
    void defineRegisters();
    void defineReportDatasets();

    SharedDataSet::ConnectionSource m_conexao;
    SharedDataSet m_cdsAUX;
    SharedDataSet m_cdsAUX1;
    SharedDataSet m_cdsAUX_RP;
    SharedDataSet m_cdsAGENTE;
    SharedDataSet m_cdsGESTOR;
    SharedDataSet m_cdsORDENADOR;
    SharedDataSet m_CdsEntidade;
    SharedDataSet m_cdsCadCli;
    SharedDataSet m_cdsCli;
    SharedDataSet m_cdsCabRel;
    SharedDataSet m_cdsASSINAR;
    SharedDataSet m_cdsCONCILIA;
    SharedDataSet m_cdsFORNECEDOR;
    SharedDataSet m_DSTABWEB;
};

} // namespace zolt::data
