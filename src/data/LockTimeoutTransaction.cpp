/*
 * Runs write statements through the Firebird C API on the attachment handle taken from a QtSql
 * connection. They run inside a read-committed transaction whose lock wait is capped. The
 * constructor starts the transaction, execute() packs the bound values into an XSQLDA and runs
 * each statement immediately, and commit() or rollback() end it. m_active guards every step, so
 * the destructor's rollback does nothing after commit. Lock errors and cancellations roll the
 * whole transaction back before throwing, which undoes earlier statements too.
 */
#include "data/LockTimeoutTransaction.h"

#include "data/EngineHandle.h"
#include "data/ServerAnswerWatch.h"

#include <QDate>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <vector>

#include <ibase.h>

namespace zolt::data {

// Keeps the engine types out of the header. The API calls take the handle's address, so the handle
// is copied here and pointed at.
struct LockTimeoutTransaction::Native
{
    isc_db_handle handle = 0;
    isc_db_handle *database = nullptr; // &handle once the connection's handle is known
    isc_tr_handle transaction = 0;
};

namespace {

bool statusHas(const ISC_STATUS *status, ISC_STATUS code)
{
    // The vector is a sequence of clusters: a type, then its value(s), ended by isc_arg_end.
    for (const ISC_STATUS *p = status; *p != isc_arg_end;) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_cstring) {
            // A cstring argument carries a length and a pointer, hence two slots; every other type
            // carries one value.
            p += 2;
            continue;
        }
        if (type == isc_arg_gds && *p == code)
            return true;
        ++p;
    }
    return false;
}

QString engineText(const ISC_STATUS *status)
{
    QStringList lines;
    char buffer[512];
    const ISC_STATUS *p = status;
    // fb_interpret advances p to the next message and returns 0 when none is left, so each engine
    // message becomes one line.
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

// One bound value in the form the engine's parameter area wants.
struct Parameter
{
    // The +1 flag tells the engine to read the null indicator.
    short type = SQL_TEXT + 1;
    short length = 0;
    short subtype = 0;
    short null = 0;
    QByteArray data;
};

Parameter parameterFor(const QVariant &value)
{
    Parameter p;
    if (value.isNull()) {
        // A negative indicator marks the parameter null; the one-byte buffer only gives sqldata
        // somewhere to point.
        p.null = -1;
        p.type = SQL_TEXT + 1;
        p.data = QByteArray(1, '\0');
        p.length = 1;
        return p;
    }
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        struct tm t
        {
        };
        t.tm_year = d.year() - 1900;
        t.tm_mon = d.month() - 1;
        t.tm_mday = d.day();
        ISC_DATE date;
        isc_encode_sql_date(&t, &date);
        p.type = SQL_TYPE_DATE + 1;
        p.data = QByteArray(reinterpret_cast<const char *>(&date), sizeof date);
        break;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: {
        // Int, LongLong and UInt all travel as a 64-bit integer, so a UInt above the int range
        // keeps its value.
        const ISC_INT64 n = value.toLongLong();
        p.type = SQL_INT64 + 1;
        p.data = QByteArray(reinterpret_cast<const char *>(&n), sizeof n);
        break;
    }
    default: {
        // Text travels in the connection's character set (UTF-8).
        p.type = SQL_TEXT + 1;
        p.subtype = 4; // UTF8
        p.data = value.toString().toUtf8();
        break;
    }
    }
    // For text this is the UTF-8 byte count, not the character count: "ção" takes 5 bytes.
    p.length = short(p.data.size());
    return p;
}

} // namespace

QString LockTimeoutTransaction::lockedText(const QString &table, int seconds)
{
    return QStringLiteral("A tabela %1 está sendo alterada por outro usuário e continuou "
                          "bloqueada depois de %2 segundo(s) de espera.\nTente de novo quando "
                          "a alteração do outro usuário terminar.")
        .arg(table)
        .arg(seconds);
}

LockTimeoutTransaction::LockTimeoutTransaction(const QSqlDatabase &database, int lockTimeoutSeconds)
    : m_native(std::make_unique<Native>()), m_seconds(std::clamp(lockTimeoutSeconds, 1, 32767))
{
    const std::optional<isc_db_handle> handle = engineHandle(database.driver());
    if (!handle)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    m_native->handle = *handle;
    m_native->database = &m_native->handle;
    // Read committed, waiting for a locked row at most m_seconds.
    const char tpb[] = {isc_tpb_version3,
                        isc_tpb_write,
                        isc_tpb_read_committed,
                        isc_tpb_rec_version,
                        isc_tpb_wait,
                        isc_tpb_lock_timeout,
                        2,
                        char(m_seconds & 0xFF),
                        char((m_seconds >> 8) & 0xFF)};
    ISC_STATUS_ARRAY status{};
    // The lock timeout goes as a length byte of 2, then the seconds with the low byte first: 300
    // seconds becomes 44, then 1.
    if (isc_start_transaction(status, &m_native->transaction, 1, m_native->database,
                              short(sizeof tpb), tpb)) {
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a transação: ") +
                            engineText(status));
    }
    // Set only once the engine has started the transaction, so a failed start leaves nothing to
    // roll back.
    m_active = true;
}

LockTimeoutTransaction::~LockTimeoutTransaction()
{
    rollback();
}

void LockTimeoutTransaction::execute(const QString &table, const QString &sql,
                                     const QVariantList &values)
{
    if (!m_active)
        throw DatabaseError(QStringLiteral("Não há transação aberta."));
    std::vector<Parameter> parameters;
    for (const QVariant &value : values)
        parameters.push_back(parameterFor(value));
    // At least one variable is allocated because sqln must be positive; with no values, no
    // descriptor is passed.
    std::vector<char> area(XSQLDA_LENGTH(std::max<size_t>(1, parameters.size())));
    auto *sqlda = reinterpret_cast<XSQLDA *>(area.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = short(std::max<size_t>(1, parameters.size()));
    sqlda->sqld = short(parameters.size());
    // sqldata points into each Parameter's buffer, so the vector must not change size from here
    // until the call returns.
    for (size_t i = 0; i < parameters.size(); ++i) {
        XSQLVAR &var = sqlda->sqlvar[i];
        var.sqltype = parameters[i].type;
        var.sqllen = parameters[i].length;
        var.sqlscale = 0;
        var.sqlsubtype = parameters[i].subtype;
        var.sqldata = parameters[i].data.data();
        var.sqlind = &parameters[i].null;
    }
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_execute_immediate(status, m_native->database, &m_native->transaction, 0,
                                   text.constData(), SQL_DIALECT_V6,
                                   parameters.empty() ? nullptr : sqlda)) {
        // These codes mean the row stayed locked or was changed by another transaction. The whole
        // transaction is rolled back, so earlier statements in it are lost as well.
        if (statusHas(status, isc_lock_timeout) || statusHas(status, isc_lock_conflict) ||
            statusHas(status, isc_deadlock) || statusHas(status, isc_update_conflict)) {
            rollback();
            throw RowLockedError(lockedText(table, m_seconds), table);
        }
        if (statusHas(status, isc_cancelled)) {
            rollback();
            throw StatementCancelledError(QStringLiteral("Operação cancelada."));
        }
        fail(table, engineText(status));
    }
}

void LockTimeoutTransaction::commit()
{
    if (!m_active)
        throw DatabaseError(QStringLiteral("Não há transação aberta para confirmar."));
    ISC_STATUS_ARRAY status{};
    // m_active stays true on failure, so the rollback below actually runs.
    if (isc_commit_transaction(status, &m_native->transaction)) {
        const QString reason = engineText(status);
        rollback();
        throw DatabaseError(QStringLiteral("Não foi possível confirmar a transação: ") + reason);
    }
    m_active = false;
}

void LockTimeoutTransaction::rollback() noexcept
{
    if (!m_active)
        return;
    // Cleared first, so a failing rollback is never tried again, even from the destructor.
    m_active = false;
    ISC_STATUS_ARRAY status{};
    if (isc_rollback_transaction(status, &m_native->transaction))
        m_native->transaction = 0; // the engine dropped it with the attachment
}

void LockTimeoutTransaction::fail(const QString &table, const QString &what)
{
    rollback();
    // When explain yields a text for the engine's message, that text replaces the generic one.
    const QString silence = ServerAnswerWatch::explain(what);
    throw DatabaseError(silence.isEmpty()
                            ? QStringLiteral("Erro ao alterar a tabela %1:\n%2").arg(table, what)
                            : silence);
}

} // namespace zolt::data
