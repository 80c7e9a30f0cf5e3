/*
 * Checks that the registers and parameter files the documents rely on exist, and stops the run
 * with a warning box that says where to fill the gap. Every check reads through the CheckContext.
 * registers counts rows in three suite tables. courtTables loads the court's table files into the
 * context's CourtTables. entityType asks the lookup for the chosen entity's type.
 */
#include "sagres/checks/RegisterChecks.h"

#include "sagres/CourtTables.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationInputs.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"

namespace zolt::sagres {

using shell::MessageIcon;

QString RegisterChecks::courtFileMissingText()
{
    return QStringLiteral("Para essa versão do Sagres é necessário um arquivo de parâmetros que "
                          "não foi encontrado!\rAtualize o sistema baixando o módulo: \"ZOLT - "
                          "Auxiliares (Tabdef)\"");
}

QString RegisterChecks::entityTypeMissingText()
{
    return QStringLiteral("Tipo da Entidade Não Definido!\rEntre no módulo contas, no menu "
                          "\"Cadastro Auxiliares\" - \"14-Entidades Contábeis\" - \"TIPO DE "
                          "ENTIDADE\"");
}

CheckVerdict RegisterChecks::registers(const CheckContext &c)
{
    struct Register
    {
        const char *table;
        const char *text;
    };
    // The tables are tried in this order, and the first empty one stops the run, so the user hears
    // of one missing register at a time.
    static const Register kRegisters[] = {
        {"TCEPI_AGENTEPOLITICO",
         "Não foi Encontrado Nenhum Agente Político Cadastro, Cadastre-os antes de Continuar!\r"
         "Acesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Agentes Políticos\""},
        {"TCEPI_ORDENADOR",
         "Não foi Encontrado Nenhum Ordenador de Despesa Cadastro, Cadastre-os antes de "
         "Continuar!\rAcesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Ordenadores de "
         "Despesas\""},
        {"TCEPI_GESTOR", "Não foi Encontrado Nenhum Gestor Cadastro, Cadastre-os antes de "
                         "Continuar!\rAcesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de "
                         "Gestores\""},
    };
    for (const Register &r : kRegisters) {
        // The table name is spliced into the SQL only from the fixed list above.
        const QString sql = QStringLiteral("SELECT COUNT(*) TOT FROM ") + QLatin1String(r.table);
        if (c.lookup.scalar(sql).toLongLong() == 0) {
            // The texts are byte literals holding accented characters, so they are read as UTF-8.
            return c.stopBox(QString::fromUtf8(r.text), CheckContext::stopTitle(),
                             MessageIcon::Warning);
        }
    }
    return CheckVerdict::go();
}

// The tables are loaded here, once, and stay loaded for the documents of the run. A file that
// is there but is not a code list stops the run as well, with what is wrong in it.
CheckVerdict RegisterChecks::courtTables(const CheckContext &c)
{
    const QString &folder = c.environment.courtTablesFolder;
    try {
        // Any name returned by loadRequired stops the run with the generic missing-file text,
        // before loadRevenues is reached.
        if (!c.courtTables.loadRequired(folder).isEmpty()) {
            return c.stopBox(courtFileMissingText(), CheckContext::stopTitle(),
                             MessageIcon::Warning);
        }
        c.courtTables.loadRevenues(folder);
    } catch (const util::DataPacketError &error) {
        // Either load can throw, and the error's own message is then shown in place of the generic
        // text.
        return c.stopBox(error.message(), CheckContext::stopTitle(), MessageIcon::Warning);
    }
    return CheckVerdict::go();
}

CheckVerdict RegisterChecks::entityType(const CheckContext &c)
{
    // Any non-empty type lets the run go on; its value is not checked here.
    if (!c.lookup.entityType(c.inputs.entity).isEmpty())
        return CheckVerdict::go();
    return c.stopBox(entityTypeMissingText(), CheckContext::stopTitle(), MessageIcon::Warning);
}

} // namespace zolt::sagres
