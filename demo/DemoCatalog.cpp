/*
 * Builds the demo municipality's fixed registers as literal lists: entities, managing units,
 * revenues and expense categories with their weights, resource sources, application codes, court
 * sub-elements and revenue codes, chart-of-accounts entries and banks. Each function builds a
 * fresh list on every call. The exception is entity(), which builds the entities once and looks
 * them up by number. Units and revenues refer to entities by their empresa number, so each number
 * used there must exist in entities(). courtRevenues() is derived from revenues(), so a revenue
 * added there reaches the court table with no further change.
 */
#include "demo/DemoCatalog.h"

#include "demo/DemoDocuments.h"

namespace zolt::demo {

namespace {
// The lists hold accented Portuguese text, so every literal goes through fromUtf8 and its source
// bytes are decoded as UTF-8.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

// Each CNPJ is computed by DemoDocuments::cnpj from its base, zero-padded to twelve digits, so the
// check digits are derived and not stored. The codloTce of each entity is the code of one of the
// units in units().
QList<DemoEntity> DemoCatalog::entities()
{
    // The education fund shares the city hall's managing unit: its data goes in the city
    // hall's consolidated delivery. The health fund delivers on its own.
    return {
        {1, s("PREFEITURA MUNICIPAL DE SÃO JOÃO DO PIAUÍ"), s("1"), 201034, s("020100"),
         DemoDocuments::cnpj(64353830000ULL + 1)},
        {2, s("CÂMARA MUNICIPAL DE SÃO JOÃO DO PIAUÍ"), s("2"), 101034, s("010100"),
         DemoDocuments::cnpj(41522370000ULL + 1)},
        {3, s("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO PIAUÍ"), s("3"), 301034, s("030100"),
         DemoDocuments::cnpj(11743520000ULL + 1)},
        {4, s("FUNDO MUNICIPAL DE EDUCAÇÃO - SÃO JOÃO DO PIAUÍ"), s("3"), 201034, s("020500"),
         DemoDocuments::cnpj(19876540000ULL + 1)},
    };
}

// The list lives in a function-local static built on the first call, so the returned reference
// stays valid for the program's life. An empresa number that matches no entry silently yields the
// first entity, the city hall, and the caller gets no sign of the miss.
const DemoEntity &DemoCatalog::entity(int empresa)
{
    static const QList<DemoEntity> list = entities();
    for (const DemoEntity &e : list)
        if (e.empresa == empresa)
            return e;
    return list.first();
}

// Each unit names its owning entity by empresa number. Unit 020500 belongs to entity 4, the
// education fund, and 030100 to entity 3, the health fund. Every other unit except the chamber's
// 010100 belongs to the city hall. Function, subfunction and program codes are fixed per unit, and
// several units share a program, such as 020100 and 020200 under 0002.
QList<DemoUnit> DemoCatalog::units()
{
    return {
        {s("010100"), s("CÂMARA MUNICIPAL DE SÃO JOÃO DO PIAUÍ"), 2, s("01"), s("031"), s("0001"),
         s("AÇÃO LEGISLATIVA")},
        {s("020100"), s("GABINETE DO PREFEITO"), 1, s("04"), s("122"), s("0002"),
         s("GESTÃO ADMINISTRATIVA")},
        {s("020200"), s("SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO"), 1, s("04"), s("122"), s("0002"),
         s("GESTÃO ADMINISTRATIVA")},
        {s("020300"), s("SECRETARIA MUNICIPAL DE FINANÇAS"), 1, s("04"), s("123"), s("0003"),
         s("GESTÃO FINANCEIRA E TRIBUTÁRIA")},
        {s("020400"), s("SECRETARIA MUNICIPAL DE OBRAS E INFRAESTRUTURA"), 1, s("15"), s("451"),
         s("0004"), s("INFRAESTRUTURA URBANA")},
        {s("020500"), s("FUNDO MUNICIPAL DE EDUCAÇÃO"), 4, s("12"), s("361"), s("0005"),
         s("EDUCAÇÃO DE QUALIDADE")},
        {s("020600"), s("SECRETARIA MUNICIPAL DE ASSISTÊNCIA SOCIAL"), 1, s("08"), s("244"),
         s("0006"), s("PROTEÇÃO SOCIAL BÁSICA")},
        {s("020700"), s("SECRETARIA MUNICIPAL DE AGRICULTURA"), 1, s("20"), s("606"), s("0007"),
         s("DESENVOLVIMENTO RURAL")},
        {s("020800"), s("SECRETARIA MUNICIPAL DE CULTURA, ESPORTE E LAZER"), 1, s("13"), s("392"),
         s("0008"), s("CULTURA, ESPORTE E LAZER")},
        {s("030100"), s("FUNDO MUNICIPAL DE SAÚDE"), 3, s("10"), s("301"), s("0009"),
         s("SAÚDE PARA TODOS")},
    };
}

// Weights are relative within one entity. Entity 1's weights add to 62, so IPTU's 3 is 3 of 62
// parts. Entity 3's add to 18, entity 4's to 17 and entity 2's to 1. The same suite code appears
// twice with different sources (FPM and ICMS with 100 and 101, FUNDEB with 118 and 119), so a
// revenue is told apart by code and source together, not by code alone.
QList<DemoRevenue> DemoCatalog::revenues()
{
    // The chamber has no revenue of its own; its forecast stands for the monthly transfer it
    // receives, so that its budget is balanced by resource source like everyone else's.
    return {
        {s("1112.02.00"), s("IMPOSTO S/ A PROPRIEDADE PREDIAL E TERRITORIAL URBANA - IPTU"),
         s("11120200"), s("100"), 1, 3, s("411210100")},
        {s("1112.04.31"), s("IMPOSTO DE RENDA RETIDO NAS FONTES - TRABALHO"), s("11120431"),
         s("100"), 1, 3, s("411220100")},
        {s("1112.08.00"), s("IMPOSTO S/ TRANSMISSÃO INTER VIVOS - ITBI"), s("11120800"), s("100"),
         1, 1, s("411210100")},
        {s("1113.05.00"), s("IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA - ISSQN"), s("11130500"),
         s("100"), 1, 4, s("411230100")},
        {s("1121.25.00"), s("TAXAS PELO PODER DE POLÍCIA"), s("11212500"), s("100"), 1, 1,
         s("412100000")},
        {s("1325.01.00"), s("REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"), s("13250100"), s("100"), 1, 1,
         s("441100000")},
        {s("1721.01.02"), s("COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"), s("17210102"),
         s("100"), 1, 22, s("452110000")},
        {s("1721.01.02"), s("COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"), s("17210102"),
         s("101"), 1, 8, s("452110000")},
        {s("1721.01.05"), s("COTA-PARTE DO IMPOSTO TERRITORIAL RURAL"), s("17210105"), s("100"), 1,
         1, s("452110000")},
        {s("1722.01.01"), s("COTA-PARTE DO ICMS"), s("17220101"), s("100"), 1, 12, s("452210000")},
        {s("1722.01.01"), s("COTA-PARTE DO ICMS"), s("17220101"), s("101"), 1, 4, s("452210000")},
        {s("1722.01.02"), s("COTA-PARTE DO IPVA"), s("17220102"), s("100"), 1, 2, s("452210000")},
        {s("1724.01.00"), s("TRANSFERÊNCIAS DO FUNDEB"), s("17240100"), s("118"), 4, 10,
         s("452410000")},
        {s("1724.01.00"), s("TRANSFERÊNCIAS DO FUNDEB"), s("17240100"), s("119"), 4, 5,
         s("452410000")},
        {s("1721.35.00"), s("TRANSFERÊNCIAS DO SALÁRIO-EDUCAÇÃO"), s("17213500"), s("122"), 4, 2,
         s("452110000")},
        {s("1721.33.11"), s("TRANSFERÊNCIAS DO SUS - ATENÇÃO BÁSICA"), s("17213311"), s("114"), 3,
         8, s("452110000")},
        {s("1721.33.12"), s("TRANSFERÊNCIAS DO SUS - MÉDIA E ALTA COMPLEXIDADE"), s("17213312"),
         s("114"), 3, 4, s("452110000")},
        {s("1722.01.99"), s("OUTRAS TRANSFERÊNCIAS DO ESTADO - SAÚDE"), s("17220199"), s("102"), 3,
         6, s("452210000")},
        {s("1990.99.00"), s("OUTRAS RECEITAS - REPASSE AO LEGISLATIVO"), s("19909900"), s("100"), 2,
         1, s("451200000")},
    };
}

// The element is the fourth group of catec; in 3.3.90.39.00 it is 39. Every element used here is
// among those subElements() expands. vpdAccount points into planAccounts(), and both salary
// categories share 311110100. The capital categories (4.4 and 4.6) point to asset and long-term
// liability accounts rather than to expense accounts.
QList<DemoCategory> DemoCatalog::categories()
{
    return {
        {s("3.1.90.11.01"), s("VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"), s("311110100"), 24},
        {s("3.1.90.11.42"), s("GRATIFICAÇÕES POR EXERCÍCIO DE CARGOS"), s("311110100"), 2},
        {s("3.1.90.13.01"), s("OBRIGAÇÕES PATRONAIS - INSS"), s("311210100"), 6},
        {s("3.3.90.14.00"), s("DIÁRIAS - CIVIL"), s("332910000"), 2},
        {s("3.3.90.30.00"), s("MATERIAL DE CONSUMO"), s("331110000"), 12},
        {s("3.3.90.32.00"), s("MATERIAL DE DISTRIBUIÇÃO GRATUITA"), s("331120000"), 2},
        {s("3.3.90.36.00"), s("OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"), s("332210000"), 6},
        {s("3.3.90.39.00"), s("OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"), s("332310000"),
         16},
        {s("3.3.90.47.00"), s("OBRIGAÇÕES TRIBUTÁRIAS E CONTRIBUTIVAS"), s("337110000"), 1},
        {s("3.3.90.48.00"), s("OUTROS AUXÍLIOS FINANCEIROS A PESSOAS FÍSICAS"), s("339910000"), 2},
        {s("3.3.50.43.00"), s("SUBVENÇÕES SOCIAIS"), s("335210000"), 1},
        {s("3.3.90.93.00"), s("INDENIZAÇÕES E RESTITUIÇÕES"), s("339920000"), 1},
        {s("3.2.90.21.00"), s("JUROS SOBRE A DÍVIDA POR CONTRATO"), s("341110000"), 1},
        {s("4.4.90.51.00"), s("OBRAS E INSTALAÇÕES"), s("123210100"), 5},
        {s("4.4.90.52.00"), s("EQUIPAMENTOS E MATERIAL PERMANENTE"), s("123110100"), 3},
        {s("4.6.90.71.00"), s("PRINCIPAL DA DÍVIDA CONTRATUAL RESGATADO"), s("222110000"), 1},
    };
}

// Sources 100, 101, 102, 114, 118, 119 and 122 are the ones revenues() uses as fonte. Sources 124,
// 190 and 199 belong to no revenue.
QList<DemoCode> DemoCatalog::resourceSources()
{
    return {
        {s("100"), s("RECURSOS ORDINÁRIOS")},
        {s("101"), s("RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS - EDUCAÇÃO")},
        {s("102"), s("RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS - SAÚDE")},
        {s("114"), s("TRANSFERÊNCIAS FUNDO A FUNDO DO SUS")},
        {s("118"), s("FUNDEB - PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO")},
        {s("119"), s("FUNDEB - OUTRAS DESPESAS")},
        {s("122"), s("TRANSFERÊNCIAS DO SALÁRIO-EDUCAÇÃO")},
        {s("124"), s("TRANSFERÊNCIAS DE CONVÊNIOS - UNIÃO")},
        {s("190"), s("OPERAÇÕES DE CRÉDITO")},
        {s("199"), s("OUTROS RECURSOS VINCULADOS")},
    };
}

// The application codes are a flat list with no link to sources or revenues in this file.
QList<DemoCode> DemoCatalog::applicationCodes()
{
    return {
        {s("100"), s("GERAL")},
        {s("110"), s("EDUCAÇÃO - MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO")},
        {s("120"), s("FUNDEB")},
        {s("130"), s("SAÚDE - AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE")},
        {s("140"), s("ASSISTÊNCIA SOCIAL")},
        {s("150"), s("PODER LEGISLATIVO")},
        {s("190"), s("OPERAÇÕES DE CRÉDITO")},
    };
}

// Each of the fifteen elements is expanded into four five-digit codes, element plus a three-digit
// sub, giving 60 entries. For example, 39 yields 39001, 39002, 39042 and 39999.
QList<DemoCode> DemoCatalog::subElements()
{
    QList<DemoCode> list;
    const QList<std::pair<const char *, const char *>> elements = {
        {"11", "VENCIMENTOS E VANTAGENS FIXAS"},
        {"13", "OBRIGAÇÕES PATRONAIS"},
        {"14", "DIÁRIAS"},
        {"21", "JUROS SOBRE A DÍVIDA"},
        {"30", "MATERIAL DE CONSUMO"},
        {"32", "MATERIAL DE DISTRIBUIÇÃO GRATUITA"},
        {"36", "SERVIÇOS - PESSOA FÍSICA"},
        {"39", "SERVIÇOS - PESSOA JURÍDICA"},
        {"43", "SUBVENÇÕES SOCIAIS"},
        {"47", "OBRIGAÇÕES TRIBUTÁRIAS"},
        {"48", "AUXÍLIOS A PESSOAS FÍSICAS"},
        {"51", "OBRAS E INSTALAÇÕES"},
        {"52", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
        {"71", "PRINCIPAL DA DÍVIDA"},
        {"93", "INDENIZAÇÕES E RESTITUIÇÕES"}};
    // The output is grouped element by element, with the four subs of each element in a fixed
    // order.
    for (const auto &[element, name] : elements) {
        list.append({s(element) + s("001"), s(name) + s(" - GERAL")});
        list.append({s(element) + s("002"), s(name) + s(" - OUTROS")});
        list.append({s(element) + s("042"), s(name) + s(" - GRATIFICAÇÕES")});
        list.append({s(element) + s("999"), s(name) + s(" - DEMAIS")});
    }
    return list;
}

// Duplicates are dropped by court code and the first name seen is kept. The 19 rows of revenues()
// repeat three codes, so they yield 16 entries. Six fixed codes follow, for 22 in all.
QList<DemoCode> DemoCatalog::courtRevenues()
{
    QList<DemoCode> list;
    QStringList seen;
    for (const DemoRevenue &r : revenues()) {
        if (seen.contains(r.codTce))
            continue;
        seen << r.codTce;
        list.append({r.codTce, r.nome});
    }
    // The fixed codes are appended after the derived ones and none of them occurs in revenues(),
    // so none is duplicated. The entries starting with 97 are the FUNDEB deductions for FPM, ICMS
    // and ITR.
    list.append({s("11120500"), s("IMPOSTO SOBRE A PROPRIEDADE DE VEÍCULOS")});
    list.append({s("19220000"), s("RESTITUIÇÕES")});
    list.append({s("12209901"), s("TRANSFERÊNCIAS DE MUNICÍPIOS CONSORCIADOS")});
    list.append({s("97210102"), s("DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - FPM")});
    list.append({s("97220101"), s("DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - ICMS")});
    list.append({s("97210105"), s("DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - ITR")});
    return list;
}

// Every vpaAccount in revenues(), every vpdAccount in categories() and every account DemoClosing
// posts to appears here. Adding a category or revenue with a new account needs a matching row
// here. kind ranges from 0 to 21, and isf holds F, P or X.
QList<DemoPlanAccount> DemoCatalog::planAccounts()
{
    return {
        {s("111110100"), s("CAIXA"), 2, s("F")},
        {s("111110200"), s("BANCOS CONTA MOVIMENTO"), 2, s("F")},
        {s("123110100"), s("MÁQUINAS, APARELHOS E EQUIPAMENTOS"), 21, s("P")},
        {s("123210100"), s("OBRAS EM ANDAMENTO"), 21, s("P")},
        {s("211110100"), s("PESSOAL A PAGAR"), 17, s("F")},
        {s("213110100"), s("FORNECEDORES E CONTAS A PAGAR NACIONAIS"), 17, s("F")},
        {s("218810100"), s("CONSIGNAÇÕES E RETENÇÕES"), 3, s("F")},
        {s("222110000"), s("EMPRÉSTIMOS E FINANCIAMENTOS A LONGO PRAZO"), 21, s("P")},
        {s("237110000"), s("SUPERÁVITS OU DÉFICITS DE EXERCÍCIOS ANTERIORES"), 21, s("P")},
        {s("237120000"), s("SUPERÁVITS OU DÉFICITS DO EXERCÍCIO"), 21, s("P")},
        {s("311110100"), s("VENCIMENTOS E SALÁRIOS"), 20, s("X")},
        {s("311210100"), s("CONTRIBUIÇÕES PATRONAIS AO RGPS"), 20, s("X")},
        {s("331110000"), s("MATERIAL DE CONSUMO"), 20, s("X")},
        {s("331120000"), s("DISTRIBUIÇÃO DE MATERIAL GRATUITO"), 20, s("X")},
        {s("332210000"), s("SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"), 20, s("X")},
        {s("332310000"), s("SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"), 20, s("X")},
        {s("332910000"), s("DIÁRIAS"), 20, s("X")},
        {s("335210000"), s("SUBVENÇÕES SOCIAIS"), 20, s("X")},
        {s("337110000"), s("TRIBUTOS E CONTRIBUIÇÕES"), 20, s("X")},
        {s("339910000"), s("AUXÍLIOS FINANCEIROS A PESSOAS FÍSICAS"), 20, s("X")},
        {s("339920000"), s("INDENIZAÇÕES E RESTITUIÇÕES"), 20, s("X")},
        {s("341110000"), s("JUROS E ENCARGOS DA DÍVIDA"), 20, s("X")},
        {s("351200000"), s("TRANSFERÊNCIAS FINANCEIRAS CONCEDIDAS"), 18, s("X")},
        {s("411210100"), s("IMPOSTOS SOBRE O PATRIMÔNIO"), 4, s("X")},
        {s("411220100"), s("IMPOSTOS SOBRE A RENDA"), 4, s("X")},
        {s("411230100"), s("IMPOSTOS SOBRE SERVIÇOS"), 4, s("X")},
        {s("412100000"), s("TAXAS PELO PODER DE POLÍCIA"), 4, s("X")},
        {s("441100000"), s("REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"), 4, s("X")},
        {s("451200000"), s("TRANSFERÊNCIAS FINANCEIRAS RECEBIDAS"), 19, s("X")},
        {s("452110000"), s("TRANSFERÊNCIAS DA UNIÃO"), 4, s("X")},
        {s("452210000"), s("TRANSFERÊNCIAS DO ESTADO"), 4, s("X")},
        {s("452410000"), s("TRANSFERÊNCIAS DO FUNDEB"), 4, s("X")},
        {s("521110000"), s("PREVISÃO INICIAL DA RECEITA"), 6, s("X")},
        {s("522110100"), s("DOTAÇÃO INICIAL"), 7, s("X")},
        {s("522120100"), s("CRÉDITOS ADICIONAIS SUPLEMENTARES"), 8, s("X")},
        {s("522190400"), s("CANCELAMENTO DE DOTAÇÕES"), 8, s("X")},
        {s("531100000"), s("INSCRIÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS"), 13, s("X")},
        {s("532100000"), s("INSCRIÇÃO DE RESTOS A PAGAR PROCESSADOS"), 13, s("X")},
        {s("621100000"), s("RECEITA A REALIZAR"), 5, s("X")},
        {s("621200000"), s("RECEITA REALIZADA"), 6, s("X")},
        {s("622110000"), s("CRÉDITO DISPONÍVEL"), 7, s("X")},
        {s("622130100"), s("CRÉDITO EMPENHADO A LIQUIDAR"), 9, s("X")},
        {s("622130300"), s("CRÉDITO EMPENHADO LIQUIDADO A PAGAR"), 11, s("X")},
        {s("622130400"), s("CRÉDITO EMPENHADO ANULADO"), 10, s("X")},
        {s("622130500"), s("CRÉDITO EMPENHADO LIQUIDADO PAGO"), 12, s("X")},
        {s("631100000"), s("RP NÃO PROCESSADOS A LIQUIDAR"), 13, s("X")},
        {s("631300000"), s("RP NÃO PROCESSADOS LIQUIDADOS A PAGAR"), 15, s("X")},
        {s("631400000"), s("RP NÃO PROCESSADOS PAGOS"), 16, s("X")},
        {s("631900000"), s("RP NÃO PROCESSADOS CANCELADOS"), 14, s("X")},
        {s("632100000"), s("RP PROCESSADOS A PAGAR"), 13, s("X")},
        {s("632200000"), s("RP PROCESSADOS PAGOS"), 16, s("X")},
        {s("632900000"), s("RP PROCESSADOS CANCELADOS"), 14, s("X")},
        {s("711110000"), s("CONTRATOS DE SERVIÇOS E FORNECIMENTOS"), 21, s("X")},
        {s("721110000"), s("CONTROLE DA DISPONIBILIDADE DE RECURSOS"), 1, s("X")},
        {s("811110000"), s("EXECUÇÃO DE CONTRATOS"), 0, s("X")},
        {s("821110100"), s("DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS"), 1, s("X")},
        {s("821110200"), s("DDR COMPROMETIDA POR EMPENHO"), 1, s("X")},
        {s("821110300"), s("DDR COMPROMETIDA POR LIQUIDAÇÃO"), 1, s("X")},
        {s("821110400"), s("DDR UTILIZADA"), 1, s("X")},
    };
}

// The banks are listed by three-digit code and name.
QList<DemoCode> DemoCatalog::banks()
{
    return {{s("001"), s("BANCO DO BRASIL S.A.")},
            {s("104"), s("CAIXA ECONÔMICA FEDERAL")},
            {s("237"), s("BANCO BRADESCO S.A.")}};
}

} // namespace zolt::demo
