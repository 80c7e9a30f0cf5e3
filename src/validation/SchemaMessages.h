#pragma once

#include <QString>

namespace zolt::validation {

// Portuguese wording of the XML Schema validator's complaints. The common kinds (an element out
// of order or not expected, a missing element, a value outside its pattern, length or code list,
// a repeated key) are told in the user's words; any other keeps the validator's own text behind
// a Portuguese prefix. `code` is the validator's error code, `text` its message.
QString schemaMessageInPortuguese(int code, const QString &text);

} // namespace zolt::validation
