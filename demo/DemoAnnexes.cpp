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
