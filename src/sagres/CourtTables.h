#pragma once

#include "sagres/CodeTable.h"

#include <QString>
#include <QStringList>

namespace zolt::sagres {

// The court's table files that a run needs, loaded once per run from the auxiliary-tables
// folder and looked up by key by the checks and the documents.
class CourtTables
{
public:
    static QString subElementsFile() { return QStringLiteral("TCEPI_SUBELEMDESP_2014.XML"); }
    static QString resourceSourcesFile() { return QStringLiteral("TCEPI_FONTE_RECURSO_2014.XML"); }
    static QString applicationCodesFile()
    {
        return QStringLiteral("TCEPI_CODIGO_APLICACAO_2014.XML");
    }
    static QString revenuesFile() { return QStringLiteral("TCEPI_RECEITAORC_2015.XML"); }

    // Loads the three files every run needs. Returns the names of those missing from folder
    // (each one found is loaded); throws util::DataPacketError for a file that is not a valid
    // code list.
    QStringList loadRequired(const QString &folder);
    // Loads the court's budget revenues when the file exists; false when it does not.
    bool loadRevenues(const QString &folder);
    void clear();

    const CodeTable &cdsSUB() const { return m_sub; }             // ELEMENTO;SUB
    const CodeTable &cdsFONGRUPO() const { return m_fonGrupo; }   // CODIGO
    const CodeTable &cdsVINGRUPO() const { return m_vinGrupo; }   // CODIGO
    const CodeTable &cdsXML_RECDIS() const { return m_revenues; } // CODIGO

private:
    static QString find(const QString &folder, const QString &fileName);

    CodeTable m_sub;
    CodeTable m_fonGrupo;
    CodeTable m_vinGrupo;
    CodeTable m_revenues;
};

} // namespace zolt::sagres
