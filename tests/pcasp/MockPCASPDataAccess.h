#pragma once

#include "pcasp/IPCASPDataAccess.h"
#include "pcasp/TPCASP.h"
#include "support/QStringPrinter.h"

#include <QString>
#include <gmock/gmock.h>
#include <memory>
#include <ostream>

// Lets test messages and failures show texts.
QT_BEGIN_NAMESPACE
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace zolt::test {

class MockPCASPDataAccess : public pcasp::IPCASPDataAccess
{
public:
    MOCK_METHOD(pcasp::PCASPResultTable, ConsultaPCASP, (const QString &sql), (override));
    MOCK_METHOD(pcasp::PCASPResultTable, ConsultaSistema, (const QString &sql), (override));
};

// Matches an SQL text that contains the given piece.
MATCHER_P(SqlHas, piece, std::string("SQL containing ") + QString(piece).toStdString())
{
    return arg.contains(QString(piece));
}

inline pcasp::PCASPResultTable table(const QStringList &columns,
                                     const QList<QVariantList> &rows = {})
{
    return pcasp::PCASPResultTable(columns, rows);
}

// The settings row of a state: three 'S'/'N' flags (revenue, expense, plan).
inline pcasp::PCASPResultTable estadoRow(const char *receita, const char *despesa,
                                         const char *plano)
{
    return table({"UTILIZA_RECEITA_PADRAO", "UTILIZA_DESPESA_PADRAO", "UTILIZA_PLANO_PADRAO"},
                 {{receita, despesa, plano}});
}

inline pcasp::PCASPResultTable noRows()
{
    return table({"X"});
}

// A data access that answers the start-up queries: the client's PCASP flag and the state's
// settings. Tests add their own expectations for the queries they exercise.
inline std::shared_ptr<testing::NiceMock<MockPCASPDataAccess>>
startupData(const pcasp::PCASPResultTable &estado, const char *pcaspAtivo = "S")
{
    using testing::Return;
    auto data = std::make_shared<testing::NiceMock<MockPCASPDataAccess>>();
    ON_CALL(*data, ConsultaSistema(SqlHas("from cadcli")))
        .WillByDefault(Return(table({"PCASP"}, {{pcaspAtivo}})));
    ON_CALL(*data, ConsultaPCASP(SqlHas("UTILIZA_RECEITA_PADRAO"))).WillByDefault(Return(estado));
    return data;
}

} // namespace zolt::test
