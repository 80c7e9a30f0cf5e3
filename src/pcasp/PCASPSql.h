#pragma once

#include <QString>

namespace zolt::pcasp {

// A text as an SQL string literal: in apostrophes, with its own apostrophes doubled, so that a
// value can never end the literal early.
QString quotedSql(const QString &value);

// The exercise year as a number; throws PCASPError when the text is not a year.
int exerciseYear(const QString &exercicio);

} // namespace zolt::pcasp
