#pragma once

#include "demo/DemoContext.h"

#include <QByteArray>
#include <QSqlDatabase>

namespace zolt::demo {

// What the court's annexes read beyond the accounts: the warehouse's requisitions and the
// agreements with their amendments and receipts, and the municipality's coat of arms for the
// report headers. Nothing here is read by a delivery, so the documents stay as they were.
class DemoAnnexes
{
public:
    explicit DemoAnnexes(DemoContext &context) : m_context(context) {}
    void write();

    // Written after the bulk transaction (a BLOB goes through the ordinary connection).
    static void writeLogo(QSqlDatabase &suiteDb);
    static QByteArray logoPng();

private:
    void writeWarehouse();
    void writeRequisition(int number, const QDate &date, bool entry, int centre,
                          const QString &material, qint64 quantity, qint64 value);
    void writeAgreements();

    DemoContext &m_context;
};

} // namespace zolt::demo
