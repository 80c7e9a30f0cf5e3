/*
 * Writes the demo municipality's register tables through the context's bulk inserters, each method
 * filling its own group of tables from DemoCatalog data and the context's year and scale. Units,
 * programmes and actions are numbered by the units' position in DemoCatalog::units(), which
 * writeUnitsAndActions and writeLaws both walk, so both derive the same codes. writeSuppliers and
 * writeAccounts (through addAccount) also append each supplier and bank account to the context's
 * suppliers and accounts lists, and their planted faults to its faults list, where other writers
 * sharing the context can use them. Only writeSuppliers draws random values.
 */
#include "demo/DemoRegisters.h"

#include "demo/DemoCatalog.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoText.h"

namespace zolt::demo {

namespace {

// Pools the supplier generator draws from: people get a first and a last name, firms a trade and a
// last name, and every street is "RUA " plus a last name.
const QStringList firstNames = {u("JOSÉ"), u("MARIA"),     u("ANTÔNIO"),   u("FRANCISCA"),
                                u("JOÃO"), u("ANA"),       u("FRANCISCO"), u("RAIMUNDA"),
                                u("LUÍS"), u("CONCEIÇÃO"), u("PEDRO"),     u("ANTÔNIA")};
const QStringList lastNames = {u("DA SILVA"), u("DE SOUSA"),   u("RODRIGUES"), u("DE ARAÚJO"),
                               u("PEREIRA"),  u("DOS SANTOS"), u("GONÇALVES"), u("DE CARVALHO"),
                               u("BARBOSA"),  u("LIMA"),       u("MOURA"),     u("NUNES")};
const QStringList trades = {u("COMÉRCIO DE ALIMENTOS"),
                            u("CONSTRUTORA"),
                            u("DISTRIBUIDORA"),
                            u("SERVIÇOS MÉDICOS"),
                            u("PAPELARIA"),
                            u("AUTO PEÇAS"),
                            u("TRANSPORTES"),
                            u("INFORMÁTICA"),
                            u("COMBUSTÍVEIS"),
                            u("MATERIAIS DE CONSTRUÇÃO")};

} // namespace

void DemoRegisters::write()
{
    writeClient();
    writeEntities();
    writeUnitsAndActions();
    writeLaws();
    writeCodeTables();
    writePlan();
    writeSuppliers();
    writeAccounts();
}

// A single CADCLI row for the whole client, naming the town hall (entity 1) and its officials;
// MEXER holds the fiscal year as text and FORMATO_EMP is left null.
void DemoRegisters::writeClient()
{
    const DemoEntity &hall = DemoCatalog::entity(1);
    m_context
        .table(u("CADCLI"), cols("MEXER,EST,CLNT1,PCASP,FORMATO_EMP,TRANSP_WEB,BLOQBANCO,"
                                 "EMPRESA,ENDERE,CGC,CID,PREN,PRE,CONN,CON,TESN,TES"))
        .insert({QString::number(m_context.year()), "PI", hall.nome, "S", DbValue(), "S", "N", 1,
                 u("PRAÇA DA MATRIZ, 100 - CENTRO"), hall.cnpj, DemoCatalog::municipality(),
                 u("JOÃO BATISTA DE SOUSA"), u("PREFEITO MUNICIPAL"), u("MARIA DAS GRAÇAS LIMA"),
                 u("CONTADORA CRC-PI 004512/O"), u("ANTÔNIO CARLOS NUNES"),
                 u("SECRETÁRIO DE FINANÇAS")});
}

void DemoRegisters::writeEntities()
{
    BulkInserter &t = m_context.table(
        u("TABEMPRESA"), cols("EMPRESA,NOME,TIPO,CODAUDESP,CODLO_TCE,NOME_AUTORID,CARGO_AUTORID,"
                              "NOME_CONT,CARGO_CONTADOR,UF_CRC_CONT,CRC_CONT,NOME_TESOU,"
                              "CARGO_TESOU,CGC,ENDERECO,BAIRRO,CEP,FONE,INCORPORADO"));
    // Names are cut to 50 characters; entities of type "2" get the council president as authority,
    // all others the mayor, while accountant, treasurer and address are the same for every entity.
    for (const DemoEntity &e : DemoCatalog::entities())
        t.insert({e.empresa, e.nome.left(50), e.tipo, e.codAudesp, e.codloTce,
                  e.tipo == u("2") ? u("FRANCISCO DAS CHAGAS MOURA") : u("JOÃO BATISTA DE SOUSA"),
                  e.tipo == u("2") ? u("PRESIDENTE DA CÂMARA") : u("PREFEITO MUNICIPAL"),
                  u("MARIA DAS GRAÇAS LIMA"), u("CONTADORA"), "PI", u("004512/O"),
                  u("ANTÔNIO CARLOS NUNES"), u("TESOUREIRO"), e.cnpj, u("PRAÇA DA MATRIZ, 100"),
                  u("CENTRO"), u("64760000"), u("(89) 3483-1100"), "N"});
    // Two powers and three bodies; each body row names its power, so the health fund sits under
    // the executive ("02").
    BulkInserter &poder = m_context.table(u("TABPODER"), cols("PODER,NOME"));
    poder.insert({"01", u("PODER LEGISLATIVO")});
    poder.insert({"02", u("PODER EXECUTIVO")});
    BulkInserter &orgao = m_context.table(u("TABORGAO"), cols("PODER,ORGAO,NOME"));
    orgao.insert({"01", "01", u("CÂMARA MUNICIPAL")});
    orgao.insert({"02", "02", u("PREFEITURA MUNICIPAL")});
    orgao.insert({"02", "03", u("FUNDO MUNICIPAL DE SAÚDE")});
}

void DemoRegisters::writeUnitsAndActions()
{
    // Every unit, programme and activity is dated January 1 of the year; only the projects get
    // later dates.
    const QDate january(m_context.year(), 1, 1);
    BulkInserter &units = m_context.table(u("TABUNIDADE"), cols("CODLO,NOME,CODAUDESP,DT_INSERIR"));
    BulkInserter &programs =
        m_context.table(u("TABPROGRAMA"), cols("PROGRAMA,NOME,DT_INSERIR,OBJETIVO,PUBLICO"));
    BulkInserter &objectives = m_context.table(u("PPATABPROGRAMAS"), cols("PROGRAMA,OBJETIVOS"));
    BulkInserter &actions =
        m_context.table(u("TABPROJATIV"), cols("PROJATIV,NOME,TIPO,DT_INSERIR,UNIDADE"));
    // A programme shared by several units is written once, at its first unit; seenPrograms keeps
    // the ones already written.
    QStringList seenPrograms;
    int index = 0;
    for (const DemoUnit &unit : DemoCatalog::units()) {
        ++index;
        units.insert({unit.codlo, unit.nome, unit.codlo.toInt(), january});
        if (!seenPrograms.contains(unit.programa)) {
            seenPrograms << unit.programa;
            programs.insert({unit.programa, unit.programaNome, january,
                             u("PROMOVER ") + unit.programaNome + u(" NO MUNICÍPIO"),
                             u("POPULAÇÃO DO MUNICÍPIO")});
            objectives.insert({unit.programa, u("ASSEGURAR A EXECUÇÃO DAS AÇÕES DE ") +
                                                  unit.programaNome + u(" COM EFICIÊNCIA.")});
        }
        // The unit's 1-based position, padded to three digits, numbers both its actions: the
        // seventh unit gets activity "2007" (type 2) and project "1007" (type 1). The project is
        // dated day 10 of month 1 + index % 12, so unit 1 lands in February, unit 11 in December
        // and unit 12 back in January.
        const QString number = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
        actions.insert({u("2") + number, u("MANUTENÇÃO DAS ATIVIDADES - ") + unit.nome.left(60),
                        "2", january, u("SERVIÇO MANTIDO")});
        // One project per unit is registered in a later month, so that the monthly
        // deliveries have a new action to send.
        actions.insert({u("1") + number, u("AMPLIAÇÃO E MELHORIA - ") + unit.nome.left(60), "1",
                        QDate(m_context.year(), 1 + index % 12, 10), u("UNIDADE ENTREGUE")});
    }
    // One debt-service action of type 3, outside the per-unit numbering, closes the list.
    actions.insert(
        {u("0001"), u("AMORTIZAÇÃO E ENCARGOS DA DÍVIDA"), "3", january, u("PARCELA PAGA")});
}

void DemoRegisters::writeLaws()
{
    const int y = m_context.year();
    BulkInserter &laws =
        m_context.table(u("PPA_CADASTRO"), cols("CODLEI,LEI,DTPUBL,TIPO_LANC,MODULO"));
    // The PPA law number advances once every four years from 2014 and is dated December 20 before
    // each four-year period: years 2014 to 2017 all give law 412 of 2013-12-20, and 2018 gives 413
    // of 2017-12-20.
    laws.insert({1, QStringLiteral("%1").arg(412 + (y - 2014) / 4),
                 QDate(2013 + (y - 2014) / 4 * 4, 12, 20), "NV", "PPA"});
    // The LDO and the amending law step by one per year and are dated in the previous year: for
    // 2015, LDO 431 of 2014-07-15 and law 442 of 2014-11-28.
    laws.insert({2, QStringLiteral("%1").arg(430 + y - 2014), QDate(y - 1, 7, 15), "NV", "LDO"});
    laws.insert({3, QStringLiteral("%1").arg(441 + y - 2014), QDate(y - 1, 11, 28), "AL", "ALT"});
    // The budget parameters carry a percentage given as Money{3000} and their own law, numbered
    // the same way (446 of 2014-12-18 for 2015).
    m_context.table(u("PARAMORC"), cols("PERCE,LEI,DTLEI"))
        .insert({Money{3000}, QStringLiteral("%1").arg(445 + y - 2014), QDate(y - 1, 12, 18)});
    BulkInserter &ppaPrograms = m_context.table(u("PPA_PROGRAMA"), cols("CODPROG,PROGRAMA"));
    BulkInserter &ppaActions =
        m_context.table(u("PPA_ACOES"), cols("EMPRESA,CODPROG,CODLEI,PROJATIV,META2"));
    // Walks the units in the same order as writeUnitsAndActions, so "2" + number names the same
    // activity written there.
    QStringList seen;
    int index = 0;
    for (const DemoUnit &unit : DemoCatalog::units()) {
        ++index;
        if (!seen.contains(unit.programa)) {
            seen << unit.programa;
            // CODPROG is the programme's 1-based position among those first seen, so the first new
            // programme is 1 and the second 2, and the indexOf + 1 below finds that code again for
            // later units of the same programme.
            ppaPrograms.insert({seen.size(), unit.programa});
        }
        const QString number = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
        // Every action is tied to law 1, the PPA row written above, with a target of Money{100 *
        // (10 + index)}: Money{1100} for the first unit, Money{1200} for the second.
        ppaActions.insert({unit.empresa, int(seen.indexOf(unit.programa)) + 1, 1, u("2") + number,
                           Money{100 * (10 + index)}});
    }
}

void DemoRegisters::writeCodeTables()
{
    BulkInserter &groups = m_context.table(u("VINGRUPO"), cols("VINGRUPO,VINGRUPONOME"));
    BulkInserter &codes =
        m_context.table(u("VINCODIGO"), cols("VINGRUPO,VINCODIGO,VINCODIGONOME,VINCODIGO_TCE"));
    // Each application code becomes a group of its own holding two codes, "001" with the plain
    // name and "002" with " - VINCULADO"; the 60-character cut comes after the suffix, so a long
    // name can lose the suffix.
    for (const DemoCode &code : DemoCatalog::applicationCodes()) {
        groups.insert({code.code, code.name.left(60)});
        codes.insert({code.code, "001", code.name.left(60), code.code});
        codes.insert({code.code, "002", (code.name + u(" - VINCULADO")).left(60), code.code});
    }
    BulkInserter &categories =
        m_context.table(u("TABCATEC"), cols("CATEC,ELEMENTO,DESDOBRO,NOME,COD_TCE"));
    for (const DemoCategory &c : DemoCatalog::categories()) {
        // The category code is read by position: for "3.3.90.30.00", mid(7, 2) is the element "30"
        // and mid(10, 2) the breakdown "00".
        const QString desdobro = c.catec.mid(10, 2);
        // The court code keeps the first ten characters and appends "042" for breakdown 42 and
        // "001" otherwise: "3.3.90.30.00" becomes "3.3.90.30.001".
        const QString sub = desdobro == u("42") ? u("042") : u("001");
        categories.insert({c.catec, c.catec.mid(7, 2), desdobro, c.nome, c.catec.left(10) + sub});
    }
    BulkInserter &revenues = m_context.table(u("RECTAB"), cols("CODRE,NOMRE,CODRE_ORIGEM,VALIDO"));
    QStringList seen;
    for (const DemoRevenue &r : DemoCatalog::revenues()) {
        // A revenue code listed more than once is written only for its first entry, with that
        // entry's name and court code.
        if (seen.contains(r.codre))
            continue;
        seen << r.codre;
        revenues.insert({r.codre, r.nome.left(60), r.codTce, "S"});
    }
    BulkInserter &banks = m_context.table(u("BANCOS"), cols("BANCO,NOME"));
    for (const DemoCode &bank : DemoCatalog::banks())
        banks.insert({bank.code, bank.name});
}

void DemoRegisters::writePlan()
{
    BulkInserter &plan =
        m_context.table(u("CONPLA_TCE"), cols("BALCO,ESPECIFIC,IDENTIFICADOR_SUP_FINAN,TITCO"));
    // Every plan account gets the same specification text with its kind in brackets: a kind of X
    // yields "(X) CONTA CORRENTE".
    for (const DemoPlanAccount &a : DemoCatalog::planAccounts())
        plan.insert({a.balco, QStringLiteral("(%1) CONTA CORRENTE").arg(a.kind), a.isf, a.titulo});
}

void DemoRegisters::writeSuppliers()
{
    BulkInserter &t = m_context.table(u("DESFOR"), cols("CODIF,INSMF,NOME,ENDER,NUMERO,BAIRRO,CEP,"
                                                        "TELEF,CEPCI,UF,CODTIP,AUDESP_NUMERO"));
    // Street names come from a fork of the context's generator taken with 11, not from the
    // generator itself.
    DemoRandom random = m_context.random().fork(11);
    const auto add = [&](const QString &insmf, const QString &name, const QString &codtip) {
        // Supplier codes run 1, 2, 3… in call order, so each code is also the supplier's position
        // in m_context.suppliers; the code also makes the house number and the phone: supplier 5
        // gets number "5" and phone "(89) 3483-2005".
        const int codif = int(m_context.suppliers.size()) + 1;
        const QString ident = DemoDocuments::digits(insmf);
        t.insert({codif, insmf, name, u("RUA ") + random.pick(lastNames), QString::number(codif),
                  u("CENTRO"), u("64760000"), u("(89) 3483-") + QString::number(2000 + codif),
                  DemoCatalog::municipality(), "PI", codtip, ident});
        m_context.suppliers.append({codif, insmf, ident, codtip});
    };
    // The payroll creditor is added first, so it is always supplier 1, and it has no CPF/CNPJ.
    add(QString(), u("FOLHA DE PAGAMENTO DOS SERVIDORES"), u("03"));
    // The entities themselves are creditors too (transfers, withholdings); the education fund
    // is left out on purpose: the supplier check reports it.
    for (const DemoEntity &e : DemoCatalog::entities())
        if (e.empresa != 4)
            add(e.cnpj, e.nome, u("02"));
    // Dividing by 100 hands cnpj() the number without its last two digits, the same twelve-digit
    // form the random firms below use.
    add(DemoDocuments::cnpj(29979036000140ULL / 100), u("INSTITUTO NACIONAL DO SEGURO SOCIAL"),
        u("02"));
    // Random suppliers number 40 + 20 × scale (60 at scale 1); every third, starting with the
    // first, is a person with a CPF, so 20 of those 60 are people and 40 are firms.
    const int count = 40 + 20 * m_context.scale();
    for (int i = 0; i < count; ++i) {
        // Firms get a random eight-digit root times 10000 plus 1: root 12345678 gives
        // 123456780001.
        if (i % 3 == 0)
            add(DemoDocuments::cpf(100000000ULL + random.below(800000000ULL)),
                random.pick(firstNames) + u(" ") + random.pick(lastNames), u("01"));
        else
            add(DemoDocuments::cnpj(quint64(random.range(10000000, 99999999)) * 10000 + 1),
                random.pick(trades) + u(" ") + random.pick(lastNames) + u(" LTDA"), u("02"));
    }
    // Deliberate faults, reported when the suppliers are sent: wrong check digits in a CNPJ
    // and in a CPF, and a name too short for the court.
    add(DemoDocuments::cnpj(12345678000100ULL / 100, false), u("COMERCIAL SERTÃO PIAUIENSE LTDA"),
        u("02"));
    add(DemoDocuments::cpf(987654321ULL, false), u("RAIMUNDO NONATO DE ARAÚJO"), u("01"));
    // "JOSÉ LIMA" has nine characters, one short of the ten the fault text asks for; its CPF is
    // built without the false flag, so only the name is meant to fail.
    add(DemoDocuments::cpf(321654987ULL), u("JOSÉ LIMA"), u("01"));
    // The four texts match the three suppliers just added and the entity 4 left out above.
    m_context.faults << u("fornecedor com CNPJ inválido (FORNECEDORES: CPF/CNPJ DO FORNECEDOR "
                          "INVALIDO)")
                     << u("fornecedor com CPF inválido (FORNECEDORES: CPF/CNPJ DO FORNECEDOR "
                          "INVALIDO)")
                     << u("fornecedor com nome curto (FORNECEDORES: NOME DO FORNECEDOR INVALIDO, "
                          "DEVE TER NO MINIMO 10 CARACTERES)")
                     << u("entidade 4 sem cadastro de fornecedor (FORNECEDORES: FORNECEDOR NÃO "
                          "CADASTRADO)");
}

} // namespace zolt::demo

namespace zolt::demo {

void DemoRegisters::writeAccounts()
{
    // Up to 2014 the court classifies the cash account as "1"; from 2015 on as "0".
    const QString cashClass = m_context.year() <= 2014 ? u("1") : u("0");
    for (const DemoEntity &e : DemoCatalog::entities()) {
        // The cash account uses bank "000", agency "0000-0" and number 9000 + entity with check
        // "0": entity 2 gets "9002-0".
        addAccount(e.empresa, u("000"), u("0000-0"), QStringLiteral("%1-0").arg(9000 + e.empresa),
                   cashClass, u("CAIXA - ") + e.nome.left(40));
        // Each entity's Banco do Brasil movement account is 10200 + 11 × entity, with the entity
        // as check digit: entity 3 gets "10233-3".
        addAccount(e.empresa, u("001"), u("0772-3"),
                   QStringLiteral("%1-%2").arg(10200 + e.empresa * 11).arg(e.empresa), u("1"),
                   u("BANCO DO BRASIL - MOVIMENTO - ") + e.nome.left(30));
    }
    // Three fixed linked accounts of class "2", owned by entities 1, 4 and 3.
    addAccount(1, u("104"), u("1456-0"), u("62001-8"), u("2"), u("CAIXA ECONÔMICA - FPM"));
    addAccount(4, u("001"), u("0772-3"), u("30455-X"), u("2"), u("BANCO DO BRASIL - FUNDEB"));
    addAccount(3, u("104"), u("1456-0"), u("62450-1"), u("2"), u("CAIXA ECONÔMICA - SUS"));
    // One Bradesco linked account per ten of scale, so none below scale 10 and two at scale 25;
    // owners cycle through entities 1 to 4 and the numbers run 70000-0, 70001-1 and so on.
    for (int i = 0; i < m_context.scale() / 10; ++i)
        addAccount(1 + i % 4, u("237"), u("2231-7"),
                   QStringLiteral("%1-%2").arg(70000 + i).arg(i % 10), u("2"),
                   u("BRADESCO - CONTA VINCULADA ") + QString::number(i + 1));
    // A deliberate fault: a bank account whose title is too short for the court.
    addAccount(2, u("237"), u("2231-7"), u("88123-4"), u("1"), u("BB"));
    m_context.faults << u("conta bancária 88123-4 com título curto (CADASTRO DE CONTA BANCARIA: "
                          "TITULO DA CONTA INVALIDO, janeiro)");
}

void DemoRegisters::addAccount(int empresa, const QString &banco, const QString &agencia,
                               const QString &conta, const QString &classpi, const QString &title)
{
    // Bank "000" is the only sign of a cash account; it selects the cash ledger accounts, type
    // "CX" and a CONTAC of twelve zeros.
    const bool cash = banco == u("000");
    // Bank accounts get CONTAC "1111102" plus the first five characters of the number, also twelve
    // characters: "10233-3" gives "111110210233". Balances start at zero, the title is cut to 60,
    // and every account is tied to group "100" code "001".
    m_context
        .table(u("DESCON"), cols("CONTA,BANCO,AGENCIA,RECUR,BALCO,BALCO_TCE,EMPRESA,CONTAC,"
                                 "CLASSPI,DT_INSERIR,TIPO,DEBIT,CREDI,SALDO,VINGRUPO,VINCODIGO"))
        .insert({conta, banco, agencia, title.left(60), cash ? u("311110100") : u("311210100"),
                 cash ? u("111110100") : u("111110200"), empresa,
                 cash ? u("000000000000") : u("1111102") + conta.left(5), classpi,
                 QDate(m_context.year(), 1, 1), cash ? u("CX") : u("CC"), Money{0}, Money{0},
                 Money{0}, "100", "001"});
    DemoBankAccount account;
    account.conta = conta;
    account.banco = banco;
    account.agencia = agencia;
    account.classpi = classpi;
    account.empresa = empresa;
    account.cash = cash;
    // The journal keeps the account as the court's files write it: agency of four digits
    // padded to six, account digits padded to eleven and the check digit apart.
    const QString agencyDigits = DemoDocuments::digits(agencia).left(4);
    account.agenciaXml = agencyDigits.rightJustified(6, QLatin1Char('0'));
    account.dvAgencia = agencia.right(1);
    // The number loses its last character before padding: "10233-3" gives "00000010233" with check
    // "3"; toUpper turns a lower-case "x" check into "X".
    account.contaXml =
        DemoDocuments::digits(conta.left(conta.size() - 1)).rightJustified(11, QLatin1Char('0'));
    account.dvConta = conta.right(1).toUpper();
    m_context.accounts.append(account);
}

} // namespace zolt::demo
