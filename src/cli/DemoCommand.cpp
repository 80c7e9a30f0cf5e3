/*
 * Implements demo. It collects the options into demo::DemoOptions and checks everything that can
 * be a usage error (missing --dir, unknown fault sets, year or scale out of range, a non-numeric
 * seed) before DemoWorkspace::create runs. Progress steps go to err through a callback as create
 * reports them, and the final summary lines go to out. A DemoError during creation becomes a
 * Failure exit, with its message rewritten for the user.
 */
#include "cli/DemoCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "demo/DemoError.h"
#include "demo/DemoFaults.h"
#include "demo/DemoWorkspace.h"
#include "shell/EngineMessages.h"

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
        {"force", "substitui um ambiente de demonstração criado antes por este programa (uma "
                  "pasta com o arquivo .zolt-demo); outra pasta não vazia é recusada"},
        {"unrelated-codes",
         "deixa receitas, deduções e categorias econômicas por relacionar com os códigos do TCE"},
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
    options.unrelatedCodes = parser.isSet(QStringLiteral("unrelated-codes"));
    // --faults is split on commas with empty pieces skipped, so "a,,b," gives two names, and each
    // name is trimmed.
    for (const QString &name :
         parser.value(QStringLiteral("faults")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.faults << name.trimmed();
    if (options.dir.isEmpty())
        return parser.usageError(err, QStringLiteral("Informe a pasta do ambiente (--dir)."));
    // An unknown set is a wrong option value, told before anything is created.
    try {
        demo::DemoFaults::validate(options.faults);
    } catch (const demo::DemoError &error) {
        return parser.usageError(err, error.message());
    }
    // Each number is checked here, so that a wrong value is a usage error naming its option.
    const struct
    {
        const char *name;
        int min;
        int max;
        int *target;
    } numbers[] = {{"year", 2014, 2016, &options.year}, {"scale", 1, 1000, &options.scale}};
    // Only the options that are given are checked; an absent one keeps the DemoOptions default.
    // For example, --year 2017 parses but falls outside 2014 to 2016 and is refused with its
    // range, while --scale abc fails toInt.
    for (const auto &n : numbers) {
        const QString name = QString::fromLatin1(n.name);
        if (!parser.isSet(name))
            continue;
        bool ok = false;
        const int value = parser.value(name).trimmed().toInt(&ok);
        if (!ok)
            return parser.usageError(err, QStringLiteral("Valor numérico inválido para --%1: %2.")
                                              .arg(name, parser.value(name)));
        if (value < n.min || value > n.max)
            return parser.usageError(
                err, QStringLiteral("Valor fora do intervalo para --%1: %2 (use de %3 a %4).")
                         .arg(name)
                         .arg(value)
                         .arg(n.min)
                         .arg(n.max));
        *n.target = value;
    }
    // The seed is read as an unsigned 64-bit number with no range limit beyond that type; text
    // that does not convert is refused.
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        options.seed = parser.value(QStringLiteral("seed")).trimmed().toULongLong(&ok);
        if (!ok)
            return parser.usageError(err, QStringLiteral("Valor numérico inválido para --seed: %1.")
                                              .arg(parser.value(QStringLiteral("seed"))));
    }

    try {
        // Steps are written to err as they are reported, so out holds only the summary.
        const QStringList summary = demo::DemoWorkspace::create(
            options, [&err](const QString &step) { err << step << Qt::endl; });
        for (const QString &line : summary)
            out << line << Qt::endl;
        return ExitCode::Ok;
    } catch (const demo::DemoError &error) {
        err << shell::EngineMessages::forUser(error.message()) << Qt::endl;
        return ExitCode::Failure;
    }
}

} // namespace zolt::cli
