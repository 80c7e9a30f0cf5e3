#pragma once

#include <QString>

namespace zolt::demo {

// CPF and CNPJ numbers for the demo's people and companies, masked as the suite stores them.
// The check digits follow the published rules, or are deliberately wrong when asked.
class DemoDocuments
{
public:
    // nine digits in, "000.000.000-00" out
    static QString cpf(quint64 base, bool valid = true);
    // twelve digits (eight of the company, four of the branch) in, "00.000.000/0000-00" out
    static QString cnpj(quint64 base, bool valid = true);
    static QString digits(const QString &text);
};

} // namespace zolt::demo
