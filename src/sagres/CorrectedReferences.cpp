/*
 * Counts, for one exercise year, the rows a January run would reset, and words them into the run's
 * question. The counted rows are register rows dated the first of a month after January, and
 * stored suppliers under a reference other than January's.
 */
#include "sagres/CorrectedReferences.h"

#include "sagres/SuiteLookup.h"

#include <QDate>

namespace zolt::sagres {

QList<CorrectedReferences::Count> CorrectedReferences::find(const SuiteLookup &lookup,
                                                            const QString &exerciseYear)
{
    QList<Count> counts;
    const int year = exerciseYear.trimmed().toInt();
    // A year that does not parse to a positive number, such as an empty or non-numeric text, gives
    // an empty list.
    if (year <= 0)
        return counts;
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    for (const char *table : {"DESDIS", "DESCON", "TABPROJATIV", "TABPROGRAMA", "TABUNIDADE"}) {
        // The "> 1 January" bound leaves January itself out, and the day-1 test keeps only
        // first-of-month dates: 1 March counts, while 15 March and 1 January do not.
        const int rows =
            lookup
                .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DT_INSERIR > ? AND "
                                       "DT_INSERIR <= ? AND EXTRACT(DAY FROM DT_INSERIR) = 1")
                            .arg(QLatin1String(table)),
                        {first, last})
                .toInt();
        // Tables with no such rows are left out, so an empty list means no reference would be
        // lost.
        if (rows > 0)
            counts.append({QString::fromLatin1(table), rows});
    }
    // January's reference is "01." followed by the trimmed year, so every supplier stored under
    // any other REF is counted.
    const int suppliers =
        lookup
            .scalar(QStringLiteral("SELECT COUNT(*) FROM SAGRES_FORNECEDOR WHERE REF <> ?"),
                    {QStringLiteral("01.") + exerciseYear.trimmed()})
            .toInt();
    if (suppliers > 0)
        counts.append({QStringLiteral("SAGRES_FORNECEDOR"), suppliers});
    return counts;
}

QString CorrectedReferences::questionText(const QList<Count> &counts)
{
    QString text = QStringLiteral("A Geração de Janeiro Refaz as Referências de Envio: Todos os "
                                  "Cadastros Voltam para Janeiro e os Fornecedores Enviados São "
                                  "Apagados.\r\nExistem Referências de Outros Meses que Serão "
                                  "Perdidas:\r\n");
    // Each table goes on its own indented line with CR LF breaks, e.g. "   DESCON: 4 registro(s)".
    for (const Count &count : counts)
        text += QStringLiteral("\r\n   %1: %2 registro(s)").arg(count.table).arg(count.rows);
    return text + QStringLiteral("\r\n\r\nDeseja Continuar Mesmo Assim?");
}

} // namespace zolt::sagres
