/*
 * Specializes RecordRegistry for TCEPI_AGENTEPOLITICO. It supplies the record and list queries,
 * the row description used in refusal messages, and the agent window's search, counter, save and
 * CPF checks. The list queries name TIPO through AgentKinds::nameSql, with '0' shown as CONTADOR.
 * Saving goes through ok(), which stops at the first empty required field before it calls the base
 * save().
 */
#include "registry/AgentRegistry.h"

#include "registry/AgentKinds.h"
#include "util/CpfCnpj.h"

namespace zolt::registry {

namespace {

// lastKind limits which kinds get a name; any other TIPO comes out NULL in the list.
QString listColumns(int lastKind)
{
    return QStringLiteral("SELECT CODIGO, CPF, NOME, ") +
           AgentKinds::nameSql(QStringLiteral("TIPO"), true, lastKind) +
           QStringLiteral(" AS TIPO FROM TCEPI_AGENTEPOLITICO");
}

} // namespace

QString AgentRegistry::warning()
{
    return QStringLiteral(
        "Atenção! A Data de Cadastro será Usada para que o sistema Exporte as Informações do "
        "\rCadastro do Agente Político portanto se quiser que os Cadastros sejam exportados em "
        "\rjaneiro de 2010, preencha esse campo com uma Data dentro da mesma Referência "
        "\rex.: 01/01/2010.");
}

QString AgentRegistry::recordSql() const
{
    return QStringLiteral("SELECT * FROM TCEPI_AGENTEPOLITICO WHERE CODIGO = ?");
}

QString AgentRegistry::listSql() const
{
    return listColumns(8);
}

// The navigation list names only the first five kinds, as it always did.
QString AgentRegistry::orderedListSql() const
{
    return listColumns(5) + QStringLiteral(" ORDER BY CODIGO");
}

QString AgentRegistry::describe(const data::DataSet &record, int row) const
{
    // row is negative when there is no current row, and the description then carries an empty
    // name.
    const QString name =
        row >= 0 ? record.value(row, QStringLiteral("NOME")).toString() : QString();
    return QStringLiteral("O agente político \"%1\"").arg(name.trimmed());
}

void AgentRegistry::search(const QString &text, bool byCode)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        openList(listSql() + QStringLiteral(" ORDER BY CODIGO"));
        return;
    }
    if (byCode) {
        bool number = false;
        // A non-numeric text such as "12a" searches for code -1, so it finds nobody instead of
        // dropping the filter.
        const int code = typed.toInt(&number);
        openList(listSql() + QStringLiteral(" WHERE CODIGO = ? ORDER BY CODIGO"),
                 {number ? code : -1});
        return;
    }
    // Uses the untrimmed text, so spaces typed around the name become part of the LIKE pattern.
    openList(listSql() + QStringLiteral(" WHERE NOME LIKE ? ORDER BY CODIGO"),
             {QLatin1Char('%') + text + QLatin1Char('%')});
}

QString AgentRegistry::counterText() const
{
    return QStringLiteral(".: %1 Registros encontrados.")
        .arg(const_cast<AgentRegistry *>(this)->list().rowCount());
}

AgentRegistry::Field AgentRegistry::ok()
{
    auto required = [this](const QString &text, Field field) {
        m_prompter.message(text, QStringLiteral("Erro"), shell::MessageIcon::Error);
        return field;
    };
    data::DataSet &r = record();
    // With no current record nothing is checked and save() is still called.
    if (hasRecord()) {
        if (r.value(QStringLiteral("CPF")).toString().trimmed().isEmpty())
            return required(QStringLiteral("É Obrigatorio Preencher o Campo CPF!"), Field::Cpf);
        if (r.value(QStringLiteral("NOME")).toString().trimmed().isEmpty())
            return required(QStringLiteral("É Obrigatorio Preencher o Campo NOME!"), Field::Nome);
        if (r.value(QStringLiteral("TIPO")).toString().trimmed().isEmpty())
            return required(QStringLiteral("É Obrigatorio Preencher o Campo TIPO!"), Field::Tipo);
    }
    save();
    return Field::None;
}

bool AgentRegistry::checkCpf(const QString &cpf)
{
    if (util::CpfCnpj::isValidCpf(cpf.trimmed()))
        return true;
    m_prompter.message(QStringLiteral("CPF do Agente Político Inválido!"), QStringLiteral("Erro"),
                       shell::MessageIcon::Error);
    return false;
}

} // namespace zolt::registry
