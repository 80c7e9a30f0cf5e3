#include "demo/DemoAnnexes.h"

#include "data/SqlGateway.h"
#include "demo/DemoCatalog.h"
#include "demo/DemoText.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace zolt::demo {

namespace {
struct Material
{
    const char *code;
    const char *name;
    const char *unit;
    qint64 price; // cents per unit
};

// Two materials share a description on purpose: each keeps its own running balance.
const Material kMaterials[] = {
    {"000101", "PAPEL A4 75G", "RESMA", 2490},
    {"000102", "CANETA ESFEROGRÁFICA AZUL", "UND", 120},
    {"000103", "CAFÉ TORRADO E MOÍDO 500G", "PCT", 1390},
    {"000104", "ÁGUA MINERAL 20L", "GARRAFÃO", 850},
    {"000105", "MATERIAL DE LIMPEZA - DETERGENTE", "FRASCO", 290},
    {"000106", "MATERIAL DE LIMPEZA - DETERGENTE", "CX", 3150},
    {"000107", "LUVA DE PROCEDIMENTO", "CX", 2780},
    {"000108", "GASOLINA COMUM", "LITRO", 589},
};

struct Centre
{
    int code;
    const char *name;
    const char *unit; // DESTINO.COD
    int empresa;
};

const Centre kCentres[] = {
    {1, "SECRETARIA DE ADMINISTRAÇÃO", "000000001", 1},
    {2, "SECRETARIA DE EDUCAÇÃO", "000000002", 1},
    {3, "POSTO DE SAÚDE CENTRAL", "000000003", 3},
    {4, "CÂMARA MUNICIPAL - SECRETARIA", "000000004", 2},
};
} // namespace

void DemoAnnexes::write()
{
    writeWarehouse();
    writeAgreements();
    writeRevenueLevels();
    writeConsortium();
    writeBudgetChanges();
    writeCashOrders();
    unsplitPayment();
}

void DemoAnnexes::writeRevenueLevels()
{
    // The revenue-level procedure names each level from the code padded to ten digits; the
    // levels above the revenues carry the classification's own names. No revenue line is
    // registered under these codes, so the relationships and checks never see them.
    static const char *const kLevels[][2] = {
        {"1000.00.00.00", "RECEITAS CORRENTES"},
        {"1100.00.00.00", "RECEITA TRIBUTÁRIA"},
        {"1110.00.00.00", "IMPOSTOS"},
        {"1112.00.00.00", "IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"},
        {"1112.04.00.00", "IMPOSTO SOBRE A RENDA E PROVENTOS DE QUALQUER NATUREZA"},
        {"1113.00.00.00", "IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"},
        {"1120.00.00.00", "TAXAS"},
        {"1121.00.00.00", "TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA"},
        {"1200.00.00.00", "RECEITAS DE CONTRIBUIÇÕES"},
        {"1220.00.00.00", "CONTRIBUIÇÕES ECONÔMICAS"},
        {"1220.99.00.00", "OUTRAS CONTRIBUIÇÕES"},
        {"1300.00.00.00", "RECEITA PATRIMONIAL"},
        {"1320.00.00.00", "RECEITAS DE VALORES MOBILIÁRIOS"},
        {"1700.00.00.00", "TRANSFERÊNCIAS CORRENTES"},
        {"1720.00.00.00", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
        {"1721.00.00.00", "TRANSFERÊNCIAS DA UNIÃO"},
        {"1721.01.00.00", "PARTICIPAÇÃO NA RECEITA DA UNIÃO"},
        {"1721.33.00.00", "TRANSFERÊNCIAS DE RECURSOS DO SUS"},
        {"1722.00.00.00", "TRANSFERÊNCIAS DOS ESTADOS"},
        {"1722.01.00.00", "PARTICIPAÇÃO NA RECEITA DOS ESTADOS"},
        {"1724.00.00.00", "TRANSFERÊNCIAS MULTIGOVERNAMENTAIS"},
        {"1900.00.00.00", "OUTRAS RECEITAS CORRENTES"},
        {"1990.00.00.00", "RECEITAS DIVERSAS"},
        {"1990.99.00.00", "OUTRAS RECEITAS"},
    };
    BulkInserter &names = m_context.table(u("RECTAB"), cols("CODRE,NOMRE,CODRE_ORIGEM,VALIDO"));
    QStringList seen;
    for (const auto &level : kLevels) {
        seen << u(level[0]);
        names.insert({u(level[0]), u(level[1]), DbValue(), "N"});
    }
    for (const DemoRevenue &r : DemoCatalog::revenues()) {
        const QString padded = r.codre + u(".00");
        if (seen.contains(padded))
            continue;
        seen << padded;
        names.insert({padded, r.nome.left(60), DbValue(), "N"});
    }
}

void DemoAnnexes::writeConsortium()
{
    // Two member towns pay their share into the consortium's revenue line every month.
    const int y = m_context.year();
    const int ficha = m_context.nextFicha();
    m_context
        .table(u("RECDIS"), cols("FICHA,CODRE,EXTRA,EMPRESA,COD_TCE,EXP_TCE,BALCO_TCE,TOTOR,"
                                 "VINGRUPO,VINCODIGO"))
        .insert({ficha, u("1220.99.01.01"), "N", 1, u("12209901"), "N", DbValue(), Money{0},
                 u("100"), u("001")});
    const int first = m_context.suppliers.size() + 9001;
    BulkInserter &towns = m_context.table(u("DESFOR"), cols("CODIF,INSMF,NOME,ENDER,NUMERO,BAIRRO,"
                                                            "CEP,TELEF,CEPCI,UF,CODTIP,"
                                                            "AUDESP_NUMERO"));
    for (const auto &[codif, name] :
         {std::pair{first, "MUNICÍPIO DE CAMPO ALEGRE DO FIDALGO"},
          std::pair{first + 1, "MUNICÍPIO DE CAPITÃO GERVÁSIO OLIVEIRA"}})
        towns.insert({codif, DbValue(), u(name), DbValue(), DbValue(), DbValue(), DbValue(),
                      DbValue(), DbValue(), "PI", "03", DbValue()});
    BulkInserter &receipts =
        m_context.table(u("RECEIT"), cols("PKEMP,NUMSUB,FICHA,DTLAN,DTREC,VAREC,CODIF,CONVENIO"));
    for (int month = 1; month <= 12; ++month) {
        const QDate day(y, month, 10);
        receipts.insert({DbValue(), DbValue(), ficha, day, day,
                         Money{qint64(1500000) * m_context.scale()}, first, DbValue()});
        if (month % 3 != 0) // the second town pays two months out of three
            receipts.insert({DbValue(), DbValue(), ficha, day.addDays(5), day.addDays(5),
                             Money{qint64(950000) * m_context.scale()}, first + 1, DbValue()});
    }
}

void DemoAnnexes::writeWarehouse()
{
    BulkInserter &units = m_context.table(u("DESTINO"), cols("COD,DESTI,RESP,EMPRESA"));
    BulkInserter &centres = m_context.table(u("CENTROCUSTO"), cols("CODCCUSTO,DESCR,DESTINO"));
    for (const Centre &c : kCentres) {
        units.insert({u(c.unit), u(c.name), u("JOSÉ RIBAMAR COSTA"), c.empresa});
        centres.insert({c.code, u(c.name), u(c.unit)});
    }
    BulkInserter &materials = m_context.table(u("CADEST"), cols("CADPRO,DISC1,UNID1"));
    for (const Material &m : kMaterials)
        materials.insert({u(m.code), u(m.name), u(m.unit)});
    DemoRandom random = m_context.random().fork(71);
    int number = 0;
    for (int month = 1; month <= 12; ++month) {
        // Purchases at the start of the month, then requisitions of the sectors.
        for (const Material &m : kMaterials) {
            if (!random.chance(60))
                continue;
            const qint64 quantity = random.range(20, 120);
            writeRequisition(++number, QDate(m_context.year(), month, 3), true, kCentres[0].code,
                             u(m.code), quantity, quantity * m.price);
        }
        for (int i = 0; i < 4 + m_context.scale(); ++i) {
            const Material &m = kMaterials[random.below(std::size(kMaterials))];
            const Centre &c = kCentres[random.below(std::size(kCentres))];
            writeRequisition(++number, QDate(m_context.year(), month, int(5 + random.below(20))),
                             false, c.code, u(m.code), random.range(1, 15), 0);
        }
    }
}

void DemoAnnexes::writeRequisition(int number, const QDate &date, bool entry, int centre,
                                   const QString &material, qint64 quantity, qint64 value)
{
    m_context.table(u("REQUI"), cols("REQUI,DATAE,DTPAG,ENTR,SAID"))
        .insert({number, entry ? DbValue(date) : DbValue(), entry ? DbValue() : DbValue(date),
                 entry ? "S" : "N", entry ? "N" : "S"});
    // Quantities have four places and values three: whole quantities and cents suffice here.
    m_context.table(u("ICADREQ"), cols("REQUI,CADPRO,QUAN1,QUAN2,VATO1,CODCCUSTO"))
        .insert({number, material, Money{entry ? quantity * 100 : 0},
                 Money{entry ? 0 : quantity * 100}, Money{value}, centre});
}

void DemoAnnexes::writeAgreements()
{
    const int y = m_context.year();
    const auto supplier = [this](int index) {
        return m_context.suppliers.at(qsizetype(index) % m_context.suppliers.size()).codif;
    };
    BulkInserter &agreements = m_context.table(
        u("CADCONV"), cols("CONVENIO,ANO,DATA,CODIF_CONC,ESPECIF,VALOR,VALORCONTRAPARTIDA,"
                           "VINGRUPO,VINCODIGO,DATA_ANU,EMPRESA"));
    agreements.insert({u("001/%1").arg(y), QString::number(y), QDate(y, 2, 10), supplier(3),
                       u("CONSTRUÇÃO DE UNIDADE BÁSICA DE SAÚDE NA ZONA RURAL DO MUNICÍPIO, "
                         "CONFORME PLANO DE TRABALHO APROVADO"),
                       Money{35000000}, Money{1750000}, u("114"), u("001"), DbValue(), 3});
    agreements.insert({u("002/%1").arg(y), QString::number(y), QDate(y, 3, 22), supplier(5),
                       u("AQUISIÇÃO DE VEÍCULO PARA O TRANSPORTE ESCOLAR"), Money{18000000},
                       Money{900000}, u("122"), u("001"), DbValue(), 1});
    // Cancelled at the end of June: listed up to May only.
    agreements.insert({u("003/%1").arg(y), QString::number(y), QDate(y, 1, 15), supplier(7),
                       u("REFORMA DA PRAÇA DA MATRIZ"), Money{9000000}, Money{0}, u("100"),
                       u("001"), QDate(y, 6, 30), 1});
    // Signed in August: not listed before.
    agreements.insert({u("004/%1").arg(y), QString::number(y), QDate(y, 8, 5), supplier(9),
                       u("PROGRAMA DE APOIO À AGRICULTURA FAMILIAR"), Money{12500000},
                       Money{625000}, u("100"), u("002"), DbValue(), 1});
    BulkInserter &amendments = m_context.table(u("CADCONVADITAMENTO"), cols("CONVENIO,VALOR"));
    amendments.insert({u("001/%1").arg(y), Money{2500000}});
    amendments.insert({u("002/%1").arg(y), Money{1200000}});
    // The receipts of the health and school-transport transfers carry their agreement.
    const auto tag = [&](const char *code, int fromMonth, const QString &agreement) {
        for (const DemoRevenueFicha &f : std::as_const(m_context.revenueFichas)) {
            if (DemoCatalog::revenues().at(f.revenueIndex).codre != u(code))
                continue;
            m_context.transaction().execute(
                QStringLiteral("UPDATE RECEIT SET CONVENIO = '%1' WHERE FICHA = %2 AND "
                               "PKEMP IS NULL AND DTLAN >= '%3'")
                    .arg(agreement)
                    .arg(f.ficha)
                    .arg(QDate(y, fromMonth, 1).toString(QStringLiteral("dd.MM.yyyy"))));
        }
    };
    tag("1721.33.11", 3, u("001/%1").arg(y));
    tag("1721.35.00", 4, u("002/%1").arg(y));
}

void DemoAnnexes::writeBudgetChanges()
{
    // A March decree under the budget law opens credits from each source of funds: excess of
    // collection (2), the last year's surplus (3), a credit operation (4) and a reserve (5).
    // It moves no journal line, so no delivery of another month sees it.
    const int y = m_context.year();
    const QDate day(y, 3, 25);
    const QString decree = u("90");
    m_context.table(u("CADDECRETO"), cols("DECRETO,LEI,DTLAN,DATAPUB,DTLEI"))
        .insert({decree, QStringLiteral("%1").arg(445 + y - 2014), day, day.addDays(1),
                 QDate(y - 1, 12, 18)});
    BulkInserter &changes = m_context.table(u("DESALD"), cols("FICHA,VALOR,DTLAN,DECRETO,IE"));
    int source = 2;
    for (const DemoFicha &f : std::as_const(m_context.fichas)) {
        if (f.empresa != 1 || f.dotac <= 0)
            continue;
        changes.insert({f.ficha, Money{f.dotac / (10 * source)}, day, decree, source});
        if (++source > 5)
            break;
    }
}

void DemoAnnexes::writeCashOrders()
{
    // In March the payments' cheques name their payment orders, and the withholdings of three
    // payments are booked as discounts (a credit order of the payment order) and at once
    // received back into the account: the balances at every month's end stay as they were.
    const int y = m_context.year();
    const QString march = QStringLiteral("BETWEEN '01.03.%1' AND '31.03.%1'").arg(y);
    DemoTransaction &t = m_context.transaction();
    t.execute(QStringLiteral("INSERT INTO CHEQORD (CHEQORD, ORDPG) SELECT ORDPG, ORDPG FROM ORDPAG "
                             "WHERE DTPAG ") +
              march);
    t.execute(QStringLiteral("UPDATE ORDCAI O SET O.CHEQORD = (SELECT FIRST 1 R.ORDPG FROM "
                             "RATEIO_PAGAMENTO R WHERE R.CHEQN = O.CHEQN AND R.CONTA = O.CONTA "
                             "AND R.DTLAN = O.DTLAN) WHERE O.DEBIT > 0 AND O.DTLAN ") +
              march);
    t.execute(QStringLiteral(
                  "INSERT INTO ORDCRE (ORDCRE, ORDPG) SELECT FIRST 3 R.ORDPG, R.ORDPG FROM "
                  "RATEIO_PAGAMENTO R WHERE R.CHEQN = 'DESCONTO' AND R.EMPRESA = 1 AND R.DTLAN ") +
              march + QStringLiteral(" ORDER BY R.ID"));
    const QString pair = QStringLiteral(
        "INSERT INTO ORDCAI (DTLAN, ORDCRE, CHEQN, CONTA, NOME, DEBIT, CREDI, DTCONC) SELECT "
        "R.DTLAN, %1, '%2', R.CONTA, '%3' || R.NEMPG, %4, R.DTLAN FROM RATEIO_PAGAMENTO R "
        "INNER JOIN ORDCRE C ON C.ORDPG = R.ORDPG WHERE R.CHEQN = 'DESCONTO'");
    t.execute(pair.arg(u("C.ORDCRE"), u("DESCON"), u("DESCONTO NO PAGAMENTO DO EMPENHO "),
                       u("R.VALOR, 0")));
    t.execute(pair.arg(u("NULL"), u("CONSIG"), u("VALOR RETIDO DO EMPENHO "), u("0, R.VALOR")));
}

void DemoAnnexes::unsplitPayment()
{
    // One payment of March was split over the wrong parcel of its commitment: the parcel paid
    // has no apportionment of its own (the payments annex warns about it), while the payment
    // order and the month's sums stay whole for the delivery's checks.
    m_context.transaction().execute(
        QStringLiteral("UPDATE RATEIO_PAGAMENTO SET NUMSUB = NUMSUB + 100 WHERE ID = (SELECT "
                       "FIRST 1 R.ID FROM RATEIO_PAGAMENTO R WHERE R.EMPRESA = 1 AND R.CHEQN <> "
                       "'DESCONTO' AND R.DTLAN BETWEEN '01.03.%1' AND '31.03.%1' AND NOT EXISTS "
                       "(SELECT 1 FROM RATEIO_PAGAMENTO W WHERE W.ORDPG = R.ORDPG AND W.ID <> "
                       "R.ID) ORDER BY R.ID DESC)")
            .arg(m_context.year()));
}

QByteArray DemoAnnexes::logoPng()
{
    // A plain coat of arms: a shield in the state's colours.
    QImage image(120, 140, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(10, 10);
    shield.lineTo(110, 10);
    shield.lineTo(110, 80);
    shield.quadTo(110, 120, 60, 135);
    shield.quadTo(10, 120, 10, 80);
    shield.closeSubpath();
    painter.fillPath(shield, QColor(0, 102, 51));
    painter.setPen(QPen(QColor(255, 204, 0), 6));
    painter.drawPath(shield);
    painter.setBrush(QColor(255, 204, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(60, 60), 22, 22);
    painter.setBrush(QColor(0, 51, 153));
    painter.drawRect(QRectF(30, 92, 60, 14));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void DemoAnnexes::writeLogo(QSqlDatabase &suiteDb)
{
    data::SqlGateway::run(suiteDb, QStringLiteral("gravar o brasão do município"),
                          QStringLiteral("UPDATE CADCLI SET LOGO = ?"), {logoPng()});
}

} // namespace zolt::demo
