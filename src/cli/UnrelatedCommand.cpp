#include "cli/UnrelatedCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "shell/config/ConfigError.h"
#include "shell/config/ConfigLocator.h"
#include "shell/config/DatabaseFileTest.h"
#include "shell/config/ImplementationSettings.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"
#include "shell/config/PathResolver.h"

#include <QDir>

namespace zolt::cli {

namespace {

using relationships::UnrelatedCodes;

const QStringList kHeader = {
    QStringLiteral("TIPO"),    QStringLiteral("ENTIDADE"), QStringLiteral("FICHA/CATEGORIA"),
    QStringLiteral("CÓDIGO"),  QStringLiteral("NOME"),     QStringLiteral("CÓDIGO TCE"),
    QStringLiteral("SITUAÇÃO")};

QStringList cells(const UnrelatedCodes::Item &item)
{
    return {item.kind, item.entity, item.key, item.code, item.name, item.courtCode, item.reason};
}

// A line break typed into a name would split the table's row; on screen it is a space.
QStringList tableCells(const UnrelatedCodes::Item &item)
{
    QStringList row = cells(item);
    for (QString &cell : row) {
        cell.replace(QLatin1String("\r\n"), QLatin1String(" "));
        cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
        cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return row;
}

QString csvCell(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString help()
{
    return QStringLiteral(
        "Lista o que ainda falta relacionar com os códigos do TCE antes de uma remessa: "
        "receitas orçamentárias e deduções sem código do TCE (ou com um código que não está na "
        "tabela TCEPI_RECEITAORC_2015.XML) e categorias econômicas sem subelemento (ou com um "
        "que não está em TCEPI_SUBELEMDESP_2014.XML). São as linhas que as janelas de "
        "relacionamento mostram em vermelho. Lê o banco do exercício do ZOLT.INI (ZOLT_HOME) e "
        "as tabelas do TCE da pasta TD; não grava nada.\n\nSaída: uma tabela de texto, ou CSV "
        "separado por \";\" com --csv. Código de saída 0 também quando há pendências.");
}

} // namespace

QString UnrelatedCommand::summary() const
{
    return QStringLiteral("lista receitas e categorias econômicas ainda sem código do TCE");
}

QString UnrelatedCommand::render(const UnrelatedCodes::Result &result, bool csv)
{
    QString text;
    if (csv) {
        QList<QStringList> rows{kHeader};
        for (const UnrelatedCodes::Item &item : result.items)
            rows << cells(item);
        for (const QStringList &row : std::as_const(rows)) {
            QStringList line;
            for (const QString &value : row)
                line << csvCell(value);
            text += line.join(QLatin1Char(';')) + QLatin1Char('\n');
        }
        return text;
    }
    // With a court table missing or unreadable only the empty codes were judged.
    if (result.items.isEmpty())
        return result.listProblems.isEmpty()
                   ? QStringLiteral("Nenhuma pendência de relacionamento.\n")
                   : QStringLiteral("Nenhum código vazio; os códigos informados não foram "
                                    "conferidos com a tabela do TCE.\n");
    QList<int> widths;
    for (const QString &title : kHeader)
        widths << int(title.size());
    for (const UnrelatedCodes::Item &item : result.items) {
        const QStringList row = tableCells(item);
        for (int i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], int(row[i].size()));
    }
    const auto line = [&widths](const QStringList &row) {
        QStringList padded;
        for (int i = 0; i < row.size(); ++i)
            padded << (i + 1 < row.size() ? row[i].leftJustified(widths[i]) : row[i]);
        return padded.join(QStringLiteral("  ")) + QLatin1Char('\n');
    };
    text += line(kHeader);
    for (const UnrelatedCodes::Item &item : result.items)
        text += line(tableCells(item));
    text += QStringLiteral("%1 pendência(s).\n").arg(result.items.size());
    return text;
}

int UnrelatedCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(name(), help());
    parser.addOptions({{"csv", "lista em CSV (separado por \";\") em vez de tabela de texto"}});
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    if (!parser.positional().isEmpty())
        return parser.usageError(
            err, QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first()));
    try {
        const config::ConfigLocator::Location ini =
            config::ConfigLocator::locate(QStringLiteral("ZOLT.INI"));
        if (ini.filePath.isEmpty()) {
            err << QStringLiteral("Arquivo ZOLT.INI não encontrado em %1 (defina ZOLT_HOME).")
                       .arg(QDir::toNativeSeparators(ini.folder))
                << Qt::endl;
            return ExitCode::Failure;
        }
        const config::PathResolver resolver = config::PathResolver::fromZoltIni();
        const QString file = QStringLiteral("ZOLT") + resolver.keys().ano + QStringLiteral(".FDB");
        data::FirebirdConnection connection(
            config::DatabaseFileTest::location(resolver, file, QStringLiteral("B")),
            config::ImplementationSettings::load().databaseAccount);
        connection.open();
        const QString tables = config::nativePath(config::DEVOLVE_CAMINHO(QStringLiteral("TD")));
        const UnrelatedCodes::Result result = UnrelatedCodes::find(connection.database(), tables);
        for (const QString &problem : result.listProblems)
            err << problem << Qt::endl;
        out << render(result, parser.isSet(QStringLiteral("csv")));
        return ExitCode::Ok;
    } catch (const data::DatabaseError &error) {
        err << error.message() << Qt::endl;
    } catch (const config::ConfigError &error) {
        err << error.message() << Qt::endl;
    }
    return ExitCode::Failure;
}

} // namespace zolt::cli
