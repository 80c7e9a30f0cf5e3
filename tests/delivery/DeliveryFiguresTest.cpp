#include "delivery/DeliveryFigures.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;
using delivery::DeliveryFigures;
using delivery::DeliveryHeader;
using delivery::DocumentFigures;

namespace {

QByteArray journalFixture()
{
    QFile file(QStringLiteral(ZOLT_VALIDATION_FIXTURES "/LancamentosContabeis.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The journal fixture: two entries of 11 items, one of each kind but two payables' liquidations;
// the item at place i (from 0) of its entry carries (i + 1) * 1250 + 0.50, a debit when i is even.
// Read alone or while it is validated, the figures and the hash are the same.
TEST(DeliveryFigures, CountsAndTotalsTheJournalAsItIsValidated)
{
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("LancamentosContabeis.xml"));
    const QByteArray bytes = journalFixture().replace("BASE", "http://www.tce.pi.gov.br");
    ASSERT_FALSE(bytes.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const auto value = [](qint64 place) { return (place + 1) * 125000 + 50; };
    validation::SchemaValidator validator;
    QString error;
    ASSERT_TRUE(validator.open(QStringLiteral(ZOLT_SCHEMAS_DIR), &error)) << error.toStdString();
    for (const validation::SchemaValidator *with : {&validator, (decltype(&validator))nullptr}) {
        SCOPED_TRACE(with ? "validated" : "read only");
        DeliveryHeader header;
        validation::DocumentResult result;
        const DocumentFigures figures = DeliveryFigures::readDocument(path, &header, with, &result);
        if (with) {
            EXPECT_TRUE(result.valid()) << result.lines().join('\n').toStdString();
        }
        EXPECT_TRUE(figures.readError.isEmpty()) << figures.readError.toStdString();
        EXPECT_EQ(figures.sha256,
                  QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(figures.records.value("LancamentoContabil"), 2);
        EXPECT_EQ(figures.details.size(), 21); // 22 kinds, the generic account serving two
        EXPECT_EQ(figures.details.value("LiquidacaoRP").items, 2);
        // The payables' liquidations are at places 4 and 5 of the second entry.
        EXPECT_EQ(figures.details.value("LiquidacaoRP").debit, value(4));
        EXPECT_EQ(figures.details.value("LiquidacaoRP").credit, value(5));
        EXPECT_EQ(figures.details.value("ContaGenerica").debit, value(0));
        qint64 debit = 0, credit = 0;
        int items = 0;
        for (const DocumentFigures::DetailKind &kind : figures.details) {
            debit += kind.debit;
            credit += kind.credit;
            items += kind.items;
        }
        EXPECT_EQ(items, 22);
        EXPECT_EQ(debit, 2 * (value(0) + value(2) + value(4) + value(6) + value(8) + value(10)));
        EXPECT_EQ(credit, 2 * (value(1) + value(3) + value(5) + value(7) + value(9)));
        EXPECT_EQ(header.unitCode, "201034");
        EXPECT_EQ(header.month, "03");
        EXPECT_EQ(header.managerCpf, "52998224725");
    }
}

// A document cut short says where; what was read before stays, and the hash covers the file.
TEST(DeliveryFigures, TellsADocumentCutShort)
{
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("LancamentosContabeis.xml"));
    const QByteArray bytes = journalFixture().left(3000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const DocumentFigures figures = DeliveryFigures::readDocument(path, nullptr);
    EXPECT_TRUE(figures.present);
    EXPECT_FALSE(figures.readError.isEmpty());
    EXPECT_EQ(figures.records.value("LancamentoContabil"), 1);
    EXPECT_EQ(figures.sha256, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    EXPECT_FALSE(DeliveryFigures::readDocument(dir.filePath("nao-existe.xml"), nullptr).present);
}

TEST(DeliveryFigures, ReadsMoneyOfTheDocuments)
{
    EXPECT_EQ(DeliveryFigures::hundredths(u"0000000001620.81"), 162081);
    EXPECT_EQ(DeliveryFigures::hundredths(u"12"), 1200);
    EXPECT_EQ(DeliveryFigures::hundredths(u"12.5"), 1250);
    EXPECT_EQ(DeliveryFigures::hundredths(u"1620,81"), 0);
    EXPECT_EQ(DeliveryFigures::hundredths(u"1.234"), 0);
}
