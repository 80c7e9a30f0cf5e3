/*
 * Holds the one table of exit codes with their Portuguese meanings, and formats that table for
 * --help.
 */
#include "cli/ExitCode.h"

namespace zolt::cli {

const QList<std::pair<int, QString>> &exitCodeTable()
{
    static const QList<std::pair<int, QString>> table = {
        {Ok, QStringLiteral("concluído (generate: gerado corretamente)")},
        {GeneratedWithErrors,
         QStringLiteral("gerado com erros (veja o log de erros); validate: documento inválido "
                        "ou ausente")},
        {NothingToExport, QStringLiteral("nada a exportar no período")},
        {StoppedByCheck,
         QStringLiteral("interrompido por uma verificação (dados, tabelas do TCE ausentes ou "
                        "ilegíveis, ou pergunta respondida com --answers stop)")},
        {BadUsage, QStringLiteral("uso incorreto (comando, opção ou valor inválido)")},
        {Failure,
         QStringLiteral("falha (configuração, banco de dados, disco cheio, arquivos ...)")},
        {Interrupted, QStringLiteral("cancelado (Ctrl+C ou pedido de término do sistema)")},
    };
    return table;
}

QString exitCodeHelp()
{
    QString text = QStringLiteral("Códigos de saída:\n");
    for (const auto &[code, meaning] : exitCodeTable())
        text += QStringLiteral("  %1%2\n").arg(code, -4).arg(meaning);
    return text;
}

} // namespace zolt::cli
