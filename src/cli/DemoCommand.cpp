#include "cli/DemoCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "demo/DemoError.h"
#include "demo/DemoFaults.h"
#include "demo/DemoWorkspace.h"

namespace zolt::cli {

QString DemoCommand::summary() const
{
    return QStringLiteral("cria um ambiente de demonstração completo (ZOLT.INI, bancos, tabelas "
                          "do TCE)");
}

int DemoCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(name(), summary());
    parser.addOptions({
        {"dir", "pasta do ambiente (obrigatória)", "DIR"},
        {"year", "exercício: 2014, 2015 ou 2016 (padrão 2016)", "ANO"},
        {"scale",
         "volume: 1 = cidade pequena (~2.000 lançamentos por mês), 50 = capital (padrão 1)", "N"},
        {"seed", "semente; a mesma semente gera o mesmo ambiente (padrão 1)", "S"},
        {"force", "aceita uma pasta não vazia, substituindo o seu conteúdo"},
    });
    parser.addValueOption(QStringLiteral("faults"),
                          QStringLiteral("conjuntos de falhas separados por vírgula, cada um "
                                         "feito para uma verificação que interrompe a geração "
                                         "(gere o mês indicado):\n") +
                              demo::DemoFaults::listing(),
                          QStringLiteral("NOMES"));
    if (const auto early = parser.parse(arguments, out, err))
        return *early;

    demo::DemoOptions options;
    options.dir = parser.value(QStringLiteral("dir"));
    options.force = parser.isSet(QStringLiteral("force"));
    for (const QString &name :
         parser.value(QStringLiteral("faults")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.faults << name.trimmed();
    if (options.dir.isEmpty())
        return parser.usageError(err, QStringLiteral("Informe a pasta do ambiente (--dir)."));
    bool ok = true;
    if (parser.isSet(QStringLiteral("year")))
        options.year = parser.intValue(QStringLiteral("year"), &ok);
    if (ok && parser.isSet(QStringLiteral("scale")))
        options.scale = parser.intValue(QStringLiteral("scale"), &ok);
    if (ok && parser.isSet(QStringLiteral("seed")))
        options.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok)
        return parser.usageError(err, QStringLiteral("Valor numérico inválido."));

    try {
        const QStringList summary = demo::DemoWorkspace::create(
            options, [&err](const QString &step) { err << step << Qt::endl; });
        for (const QString &line : summary)
            out << line << Qt::endl;
        return ExitCode::Ok;
    } catch (const demo::DemoError &error) {
        err << error.message() << Qt::endl;
        return ExitCode::Failure;
    }
}

} // namespace zolt::cli
