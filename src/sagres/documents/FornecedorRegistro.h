#pragma once

#include "sagres/QueryRunner.h"

#include <QSqlRecord>
#include <QString>

namespace zolt::sagres {

class CutValues;
class LayoutScope;
struct RunContext;

// One supplier (creditor) as the court receives it and as SAGRES_FORNECEDOR keeps it.
struct FornecedorRegistro
{
    QString CPFCNPJ; // the identity sent: 11 digits (CPF), 14 (CNPJ) or the supplier code
    QString NOME;
    QString ENDERECO;
    QString NUMERO;
    QString BAIRRO;
    QString CEP;
    QString FONE;
    QString TIPO; // "1" CPF, "2" CNPJ or other, "3" known by its supplier code
    QString UF;
    QString CIDADE;

    // The suppliers of the month: of the commitments up to the end of the month (payroll
    // payees left out), named in the month's court journal, and in January the payroll itself
    // as a supplier of the run's entity.
    static LayoutQuery query(const RunContext &run);
    // The values cut to their fields go to cut when given.
    static FornecedorRegistro fromRecord(const QSqlRecord &record, CutValues *cut = nullptr);
    // The checks of one row of the query, logged with sequence 10, the values cut last.
    static void check(const QSqlRecord &record, LayoutScope &scope);
    // The register checks that come before the rows: each entity must be a supplier, and no
    // document may be held by two suppliers.
    static void checkRegister(LayoutScope &scope);
};

} // namespace zolt::sagres
