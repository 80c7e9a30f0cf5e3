#pragma once

#include <QList>
#include <QString>

namespace zolt::demo {

// The fixed registers of the demo municipality and the court's codes it uses. The court table
// files are written from the same lists, so every code the demo sends is found in them.
struct DemoEntity
{
    int empresa;
    QString nome;
    QString tipo; // "1" city hall, "2" chamber, "3" fund
    int codAudesp;
    QString codloTce;
    QString cnpj; // masked, as the suppliers register keeps it
};

struct DemoUnit
{
    QString codlo;
    QString nome;
    int empresa;
    QString funcao;
    QString subfuncao;
    QString programa;
    QString programaNome;
};

struct DemoRevenue
{
    QString codre; // suite code, dotted
    QString nome;
    QString codTce; // the court's eight-digit code
    QString fonte;  // resource source of the revenue
    int empresa;
    int weight; // share of the entity's forecast
    QString vpaAccount;
};

struct DemoCategory
{
    QString catec; // dotted, "3.3.90.39.00"
    QString nome;
    QString vpdAccount;
    int weight;
};

struct DemoCode
{
    QString code;
    QString name;
};

struct DemoPlanAccount
{
    QString balco;
    QString titulo;
    int kind; // account-detail kind 0 to 21
    QString isf;
};

class DemoCatalog
{
public:
    static QString municipality() { return QStringLiteral("SÃO JOÃO DO PIAUÍ"); }
    static QList<DemoEntity> entities();
    static QList<DemoUnit> units();
    static QList<DemoRevenue> revenues();
    static QList<DemoCategory> categories();
    static QList<DemoCode> resourceSources();
    static QList<DemoCode> applicationCodes();
    // Court sub-elements per element: "ELEMENTO" + "SUB" (two plus three digits) and name.
    static QList<DemoCode> subElements();
    // Every court revenue code: the demo's own and other plausible ones, deductions included.
    static QList<DemoCode> courtRevenues();
    static QList<DemoPlanAccount> planAccounts();
    static QList<DemoCode> banks();

    static const DemoEntity &entity(int empresa);
};

} // namespace zolt::demo
