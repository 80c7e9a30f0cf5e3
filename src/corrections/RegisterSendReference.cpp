/*
 * Sets the send reference (DT_INSERIR) of one row of a programme, action, budget-unit or
 * budget-line register, and serves the lookup windows that list those registers. run checks the
 * chosen reference and the typed code, counts the key's rows, then updates DT_INSERIR inside a
 * transaction and returns what changed. Every stop or failure is told through the prompter and
 * returns no report. references() builds the month choices from CADCLI's MEXER through
 * monthReferences. lookup, search and heading are static and need no instance: lookup gives a base
 * query and its searched column, search adds the text condition, and heading titles the result
 * columns.
 */
#include "corrections/RegisterSendReference.h"

#include "corrections/CorrectionSql.h"
#include "corrections/SendReferenceSave.h"
#include "data/QueryReader.h"
#include "data/TransactionGuard.h"
#include "util/Error.h"

#include <QDate>

#include <QHash>

namespace zolt::corrections {

namespace {

const QString kTitle = QStringLiteral("ATENÇÃO");

// The table, key column and the two messages of one register. All are fixed literals, so the table
// and key that run pastes into its SQL come only from here.
struct Target
{
    const char *table;
    const char *key;
    const char *missingCode;
    const char *notFound;
};

// Ficha leaves the switch and takes the final return, as does any value outside the enum.
Target targetOf(RegisterSendReference::Register which)
{
    switch (which) {
    case RegisterSendReference::Register::Programa:
        return {"TABPROGRAMA", "PROGRAMA", "Digite um Programa Antes de Executar ...",
                "Programa Não Encontrada, Verifique a Existencia dessa Conta"};
    case RegisterSendReference::Register::Acao:
        return {"TABPROJATIV", "PROJATIV", "Digite uma Ação Antes de Executar ...",
                "Ação Não Encontrada, Verifique a Existencia dessa Conta"};
    case RegisterSendReference::Register::Unidade:
        return {"TABUNIDADE", "CODLO", "Digite uma Unidade Antes de Executar ...",
                "Unidade Não Encontrada, Verifique a Existencia dessa Unidade"};
    case RegisterSendReference::Register::Ficha:
        break;
    }
    return {"DESDIS", "FICHA", "Digite uma Ficha Antes de Executar ...",
            "Ficha Não Encontrada, Verifique a Existencia dessa Ficha"};
}

} // namespace

RegisterSendReference::RegisterSendReference(const QSqlDatabase &db, shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

// Only the first CADCLI row is read. With no row the year is empty, and the references become
// "01." to "12." with nothing after the dot.
QStringList RegisterSendReference::references() const
{
    const data::QueryReader::Result client =
        data::QueryReader::read(m_db, QStringLiteral("SELECT MEXER FROM CADCLI"), QVariantList{});
    return monthReferences(
        client.rows.isEmpty() ? QString() : client.rows.first().value(0).toString().trimmed());
}

std::optional<CorrectionReport> RegisterSendReference::run(Register which, const QString &reference,
                                                           const QString &code)
{
    const Target target = targetOf(which);
    // The reference is checked before the code, so when both are empty only the reference message
    // is shown.
    if (reference.trimmed().isEmpty()) {
        m_prompter.message(QStringLiteral("Selecione um Referência Antes de Executar ..."), kTitle,
                           shell::MessageIcon::Information);
        return std::nullopt;
    }
    if (code.trimmed().isEmpty()) {
        m_prompter.message(QString::fromUtf8(target.missingCode), kTitle,
                           shell::MessageIcon::Information);
        return std::nullopt;
    }
    // A reference of "03.2024" becomes "01.03.2024", which parses as 1 March 2024. A text that
    // does not fit dd.MM.yyyy gives an invalid date, and that date is rejected inside the try
    // below so its message takes the error path.
    const QDate date = QDate::fromString(QStringLiteral("01.") + reference.trimmed(),
                                         QStringLiteral("dd.MM.yyyy"));
    const QString table = QString::fromLatin1(target.table);
    const QString key = QString::fromLatin1(target.key);
    QVariant keyValue = code.trimmed();
    // FICHA is bound as an integer. A code such as "12a" fails toInt and becomes a null bind,
    // which the not-found check below rejects before any update.
    if (which == Register::Ficha) {
        bool ok = false;
        keyValue = code.trimmed().toInt(&ok);
        if (!ok)
            keyValue = QVariant();
    }
    try {
        if (!date.isValid())
            throw util::Error(QStringLiteral("Referência inválida: ") + reference);
        const data::QueryReader::Result found = data::QueryReader::read(
            m_db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, key),
            QVariantList{keyValue});
        // With no result row, value(0).value(0) is an invalid QVariant whose toInt is 0, so that
        // case also counts as not found.
        if (keyValue.isNull() || found.rows.value(0).value(0).toInt() == 0) {
            m_prompter.message(QString::fromUtf8(target.notFound), kTitle,
                               shell::MessageIcon::Information);
            return std::nullopt;
        }
        // The update runs inside the guard's transaction. commit() is reached only when
        // executeStatement returned without throwing.
        data::TransactionGuard transaction(m_db);
        CorrectionReport report;
        // The count that executeStatement returns is recorded under a name such as
        // "TABUNIDADE.DT_INSERIR".
        report.addUpdated(
            table + QStringLiteral(".DT_INSERIR"),
            executeStatement(
                m_db, QStringLiteral("UPDATE %1 SET DT_INSERIR = ? WHERE %2 = ?").arg(table, key),
                {date, keyValue}));
        transaction.commit();
        m_prompter.message(QStringLiteral("Operação Efetuada Com Sucesso!"), kTitle,
                           shell::MessageIcon::Information);
        return report;
    } catch (const util::Error &error) {
        m_prompter.message(QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada\r\n\r\n") +
                               table + QStringLiteral(" ") + code.trimmed() + QStringLiteral(": ") +
                               error.message(),
                           kTitle, shell::MessageIcon::Information);
        return std::nullopt;
    }
}

// Ficha, and any value past the switch, searches DESDIS by CATEC among rows with EXTRA = 'N',
// while its key field stays FICHA.
RegisterSendReference::Lookup RegisterSendReference::lookup(Register which)
{
    switch (which) {
    case Register::Programa:
        return {QStringLiteral("Cosulta ..."),
                QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, A.DT_INSERIR FROM "
                               "TABPROGRAMA A LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = "
                               "A.PROGRAMA"),
                QStringLiteral("UPPER(A.PROGRAMA)"), QStringLiteral("PROGRAMA")};
    case Register::Acao:
        return {QStringLiteral("Cosulta ..."),
                QStringLiteral("SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, "
                               "TABPROJATIV.DT_INSERIR FROM TABPROJATIV"),
                QStringLiteral("UPPER(TABPROJATIV.PROJATIV)"), QStringLiteral("PROJATIV")};
    case Register::Unidade:
        return {QStringLiteral("Cosulta ..."),
                QStringLiteral("SELECT DISTINCT TABUNIDADE.CODLO, TABUNIDADE.NOME, "
                               "TABUNIDADE.DT_INSERIR FROM TABUNIDADE LEFT JOIN DESORC ON "
                               "DESORC.CODLO = TABUNIDADE.CODLO"),
                QStringLiteral("UPPER(TABUNIDADE.CODLO)"), QStringLiteral("CODLO")};
    case Register::Ficha:
        break;
    }
    return {QStringLiteral("Consulta - CATEC"),
            QStringLiteral("SELECT DISTINCT DESDIS.FICHA, DESDIS.CATEC, DESDIS.DT_INSERIR FROM "
                           "DESDIS WHERE DESDIS.EXTRA = 'N'"),
            QStringLiteral("UPPER(DESDIS.CATEC)"), QStringLiteral("FICHA")};
}

QString RegisterSendReference::heading(const QString &column)
{
    // Keys are upper case because the lookup upper-cases the column. An unlisted column such as
    // "EMPRESA" comes back unchanged through the default of value().
    static const QHash<QString, QString> headings = {
        {QStringLiteral("PROGRAMA"), QStringLiteral("Programa")},
        {QStringLiteral("PROJATIV"), QStringLiteral("Ação")},
        {QStringLiteral("CODLO"), QStringLiteral("Unidade")},
        {QStringLiteral("FICHA"), QStringLiteral("Ficha")},
        {QStringLiteral("CATEC"), QStringLiteral("Categoria Econômica")},
        {QStringLiteral("NOME"), QStringLiteral("Nome")},
        {QStringLiteral("OBJETIVOS"), QStringLiteral("Objetivos")},
        {QStringLiteral("DT_INSERIR"), QStringLiteral("Referência de Envio")},
    };
    return headings.value(column.toUpper(), column);
}

QList<QList<QVariant>> RegisterSendReference::search(const QSqlDatabase &db, const Lookup &lookup,
                                                     const QString &text, QStringList *columns)
{
    // The condition starts with AND when the base query already has " WHERE " (in the queries
    // above, only the Ficha one), and with WHERE otherwise. For example, Unidade with "sa" appends
    // " WHERE UPPER(TABUNIDADE.CODLO) CONTAINING ?" bound to "SA".
    QString sql = lookup.filtro;
    QVariantList binds;
    if (!text.trimmed().isEmpty()) {
        sql += (sql.contains(QLatin1String(" WHERE ")) ? QStringLiteral(" AND ")
                                                       : QStringLiteral(" WHERE ")) +
               lookup.campo + QStringLiteral(" CONTAINING ?");
        binds << text.trimmed().toUpper();
    }
    const data::QueryReader::Result result = data::QueryReader::read(db, sql, binds);
    // columns is optional. When given, it receives the result's field names in query order, for
    // heading().
    if (columns) {
        columns->clear();
        for (const data::DataField &field : result.fields)
            columns->append(field.name);
    }
    return result.rows;
}

} // namespace zolt::corrections
