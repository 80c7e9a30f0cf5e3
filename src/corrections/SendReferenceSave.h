#pragma once

#include "data/DataSet.h"
#include "shell/Prompter.h"

#include <functional>

namespace zolt::corrections {

// "&Salvar" of the send-reference windows: every pending change of the grid in one
// transaction. A refusal keeps nothing, leaves the changes pending, and tells the user which
// row was refused and why (describeRow names the row from its key values).
using RowDescriber = std::function<QString(const QVariantMap &key)>;
bool saveSendReferences(data::DataSet &rows, shell::Prompter &prompter,
                        const RowDescriber &describeRow);

// The "01." Y ... "12." Y references of an exercise year.
QStringList monthReferences(const QString &exerciseYear);

} // namespace zolt::corrections
