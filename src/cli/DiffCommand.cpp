/*
 * Implements diff. It takes exactly two folders, asks DeliveryDiff to compare them, and prints the
 * described differences followed by a closing verdict. It maps identical deliveries to Ok and any
 * difference to GeneratedWithErrors (1), as its help text states.
 */
#include "cli/DiffCommand.h"

#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "delivery/DeliveryDiff.h"

namespace zolt::cli {

QString DiffCommand::summary() const
{
    return QStringLiteral("compara duas entregas do mesmo mês, registro a registro");
}

int DiffCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    OptionParser parser(
        name(),
        summary() + QStringLiteral(
                        ".\nUso: diff PASTA_ANTERIOR PASTA_NOVA. Cada registro é achado pela "
                        "chave do seu leiaute (número do empenho, número e tipo do lançamento, "
                        "código do cadastro...) e listado como incluído, excluído ou alterado "
                        "(com os campos alterados). Códigos de saída: 0 iguais, 1 há diferenças, "
                        "64 uso incorreto (pastas sem documentos, de entidades ou meses "
                        "diferentes, documento malformado)."));
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    const QStringList positional = parser.positional();
    // With fewer than two folders it asks for both; with more than two it names the third, which
    // is the first extra one.
    if (positional.size() != 2)
        return parser.usageError(
            err, positional.size() < 2
                     ? QStringLiteral("Informe a pasta anterior e a pasta nova do mês.")
                     : QStringLiteral("Argumento inesperado: %1").arg(positional.at(2)));
    QList<delivery::DocumentDiff> diffs;
    QString error;
    // A comparison that cannot be made, with the reason in error, is a usage error and not a
    // difference.
    if (!delivery::DeliveryDiff::compare(positional.at(0), positional.at(1), &diffs, &error))
        return parser.usageError(err, error);
    for (const QString &line : delivery::DeliveryDiff::describe(diffs))
        out << line << Qt::endl;
    const bool same = delivery::DeliveryDiff::identical(diffs);
    out << (same ? QStringLiteral("As entregas são iguais.")
                 : QStringLiteral("As entregas diferem."))
        << Qt::endl;
    return same ? ExitCode::Ok : ExitCode::GeneratedWithErrors;
}

} // namespace zolt::cli
