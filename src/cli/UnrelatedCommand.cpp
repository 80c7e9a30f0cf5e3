#include "cli/UnrelatedCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/SuiteDatabase.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"
#include "shell/config/PathResolver.h"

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
    if (result.items.isEmpty())
        return QStringLiteral("Nenhuma pendência de relacionamento.\n");
    QList<int> widths;
    for (const QString &title : kHeader)
        widths << int(title.size());
    for (const UnrelatedCodes::Item &item : result.items) {
        const QStringList row = cells(item);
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
        text += line(cells(item));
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
    return reportingWorkspaceFailures(err, [&] {
        const std::unique_ptr<data::FirebirdConnection> connection = openSuiteDatabase(err);
        if (!connection)
            return ExitCode::Failure;
        const QString tables = config::nativePath(config::DEVOLVE_CAMINHO(QStringLiteral("TD")));
        const UnrelatedCodes::Result result = UnrelatedCodes::find(connection->database(), tables);
        for (const QString &problem : result.listProblems)
            err << problem << Qt::endl;
        out << render(result, parser.isSet(QStringLiteral("csv")));
        return ExitCode::Ok;
    });
}

} // namespace zolt::cli
