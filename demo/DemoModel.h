#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace zolt::demo {

// The registers the demo's generators share while they write a year.

struct DemoSupplier
{
    int codif = 0;
    QString insmf;  // masked CPF or CNPJ, empty for the payroll
    QString ident;  // the identity the court journal carries (digits)
    QString codtip; // "01" person, "02" company, "03" other
};

struct DemoBankAccount
{
    QString conta; // the suite's key, with its check digit ("12345-6")
    QString banco;
    QString agencia; // as typed ("1234-5")
    QString classpi;
    int empresa = 0;
    bool cash = false;
    QString agenciaXml, dvAgencia, contaXml, dvConta; // as the court journal stores them
};

struct DemoFicha
{
    int ficha = 0;
    int empresa = 0;
    QString codlo, funcao, subfuncao, programa, projativ, catec, fongrupo, vingrupo, vincodigo;
    qint64 dotac = 0; // cents
    int categoryIndex = 0;
};

struct DemoRevenueFicha
{
    int ficha = 0;
    int empresa = 0;
    int revenueIndex = 0;
    qint64 forecast = 0; // cents
};

} // namespace zolt::demo
