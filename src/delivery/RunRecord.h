#pragma once

#include "validation/SchemaValidator.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zolt::delivery {

// What the summary tells about the run that wrote a month folder, beyond the documents: who ran
// it and when, the checks it went through, the questions put and how they were answered, the
// problems it logged and how each document fared against the schemas. A summary of a folder
// alone (no run) leaves the run's part unknown.
struct RunRecord
{
    struct Answer
    {
        QString question;
        QString answer;
    };

    QString generatedBy;
    QDateTime generatedAt;
    std::optional<int> checksPassed; // unknown without a run
    QList<Answer> answers;
    std::optional<QStringList>
        errors; // the run's log lines ("ERRO - SOLUÇÃO"); unknown without a run
    QList<validation::DocumentResult> validation; // one per document; empty: not validated
};

} // namespace zolt::delivery
