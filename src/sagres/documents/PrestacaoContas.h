#pragma once

#include <QString>

namespace zolt::sagres {

class DocumentWriter;
struct RunContext;

// The header that opens every SAGRES document: who delivers, for which month.
class PrestacaoContas
{
public:
    // Appends PrestacaoContas under the current element. childPrefix is empty when the children
    // take the document's own prefix, or "aux" where the document names them explicitly.
    static void write(DocumentWriter &doc, const RunContext &run,
                      const QString &childPrefix = QString());
};

} // namespace zolt::sagres
