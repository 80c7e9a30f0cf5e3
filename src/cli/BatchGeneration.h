#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace zolt::cli {

// generate over several months and entities: `--month 01-12` (or a list "01,03"), `--entity
// 1,2,3` or `all`. Each entity × month is one run of `zolt-tcepi-cli generate` in a process of
// its own (one connection each; a run that fails, even badly, stops nothing else), the months of
// one entity in order, since January stamps the registers. Entities run one after the other
// unless --jobs N asks for N side by side: runs of two entities at once collide in the suite
// database (lock waits on the registers January stamps, the reconciliation's numbers). With
// more than one entity each delivers under OUT/entidade-N. The table at the end gives entity,
// month, outcome, errors logged and time; the exit code is the worst outcome. Ctrl+C stops
// every run; those not started are told so.
class BatchGeneration
{
public:
    // Whether the arguments of generate ask for more than one run.
    static bool requested(const QStringList &arguments);
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

    // "01-12" -> 01 ... 12; "06" -> 06; "01,03" -> 01, 03. Nothing, with a message, for a range
    // backwards or outside 01..14.
    static std::optional<QStringList> months(const QString &text, QString *error);
    // "1,2,3" -> 1, 2, 3; "all" -> an empty list (every entity). Nothing, with a message, for
    // anything else.
    static std::optional<QList<int>> entities(const QString &text, QString *error);
    // From the worst: interrupted, failure, stopped by a check, with errors, nothing to export,
    // correct.
    static int worst(const QList<int> &codes);
};

} // namespace zolt::cli
