#pragma once

#include "sagres/checks/CheckVerdict.h"

#include <QString>

namespace zolt::sagres {

struct CheckContext;

// The checks that the registers and files every document depends on are there: political
// agents, authorizers and managers; the court's table files; the entity's type.
class RegisterChecks
{
public:
    static CheckVerdict registers(const CheckContext &c);   // 13
    static CheckVerdict courtTables(const CheckContext &c); // 14
    static CheckVerdict entityType(const CheckContext &c);  // 19

    static QString courtFileMissingText();
    static QString entityTypeMissingText();
};

} // namespace zolt::sagres
