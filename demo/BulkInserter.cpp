/*
 * Prepares a single parameterised INSERT for one table and executes it once per row, with values
 * bound into buffers it owns. The constructor builds the statement with one placeholder per
 * column, has the server describe each parameter, marks every parameter nullable and points it at
 * a buffer of the declared length plus a short. insert checks the value count, lets bind convert
 * each value to the described column type, executes and counts the row. Every failure is thrown as
 * data::DatabaseError naming the table; the destructor drops the statement and frees the
 * descriptor.
 */
#include "demo/BulkInserter.h"

#include "data/DatabaseError.h"

#include <cstdlib>
#include <cstring>

namespace zolt::demo {

namespace {

// Days from the client library's date origin (17 November 1858) to a date.
ISC_DATE encodeDate(const QDate &date)
{
    // For example, 18 November 1858 has Julian day 2400002 and is encoded as 1.
    return ISC_DATE(date.toJulianDay() - 2400001);
}

// Multiplies by 10 exponent times; an exponent of zero or below gives 1.
qint64 power10(int exponent)
{
    qint64 value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

} // namespace

BulkInserter::BulkInserter(DemoTransaction &transaction, const QString &table,
                           const QStringList &columns)
    : m_transaction(transaction), m_table(table), m_columns(columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
            .toUtf8();
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_allocate_statement(status, m_transaction.database(), &m_statement))
        fail(QStringLiteral("preparar"), status);
    if (isc_dsql_prepare(status, m_transaction.handle(), &m_statement, 0, sql.constData(),
                         SQL_DIALECT_V6, nullptr))
        fail(QStringLiteral("preparar"), status);
    const short count = short(columns.size());
    // calloc zeroes the descriptor; sqln is its capacity, while describe_bind below fills sqld
    // with the number of parameters the statement really has, which insert checks.
    m_input = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(count)));
    m_input->version = SQLDA_VERSION1;
    m_input->sqln = count;
    if (isc_dsql_describe_bind(status, &m_statement, SQL_DIALECT_V6, m_input))
        fail(QStringLiteral("preparar"), status);
    m_buffers.resize(size_t(count));
    m_nulls.assign(size_t(count), 0);
    for (short i = 0; i < count; ++i) {
        XSQLVAR &var = m_input->sqlvar[i];
        var.sqltype = short(var.sqltype | 1); // every column may receive a null
        // The two extra bytes leave room for a varying text's length prefix ahead of its bytes;
        // the vector is sized once and not resized afterwards, so sqldata points at the buffers
        // bind writes into.
        m_buffers[size_t(i)].resize(var.sqllen + int(sizeof(short)));
        var.sqldata = m_buffers[size_t(i)].data();
        var.sqlind = &m_nulls[size_t(i)];
    }
}

BulkInserter::~BulkInserter()
{
    ISC_STATUS_ARRAY status{};
    if (m_statement)
        isc_dsql_free_statement(status, &m_statement, DSQL_drop);
    std::free(m_input);
}

void BulkInserter::insert(std::initializer_list<DbValue> values)
{
    // Comparing with sqld, the described parameter count, rejects a row with too few or too many
    // values before anything is bound.
    if (int(values.size()) != m_input->sqld)
        throw data::DatabaseError(QStringLiteral("Tabela %1: %2 valores para %3 colunas.")
                                      .arg(m_table)
                                      .arg(values.size())
                                      .arg(m_input->sqld));
    int index = 0;
    for (const DbValue &value : values)
        bind(index++, value);
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_execute(status, m_transaction.handle(), &m_statement, SQL_DIALECT_V6, m_input))
        fail(QStringLiteral("gravar"), status);
    ++m_count;
}

void BulkInserter::bind(int index, const DbValue &value)
{
    XSQLVAR &var = m_input->sqlvar[index];
    // An indicator of -1 marks null and leaves the buffer untouched; 0 makes the server read the
    // buffer.
    m_nulls[size_t(index)] = value.kind() == DbValue::Kind::Null ? -1 : 0;
    if (value.kind() == DbValue::Kind::Null)
        return;
    const int type = var.sqltype & ~1;
    char *data = var.sqldata;
    if (value.kind() == DbValue::Kind::Text) {
        const QByteArray &text = value.text();
        // The limit counts UTF-8 bytes, not characters, against the declared length, and text goes
        // only to CHAR or VARCHAR columns.
        if (text.size() > var.sqllen || (type != SQL_VARYING && type != SQL_TEXT))
            throw data::DatabaseError(
                QStringLiteral("Tabela %1, coluna %2: valor \"%3\" não cabe.")
                    .arg(m_table, m_columns.value(index), QString::fromUtf8(text)));
        if (type == SQL_VARYING) {
            const short length = short(text.size());
            std::memcpy(data, &length, sizeof length);
            std::memcpy(data + sizeof length, text.constData(), size_t(text.size()));
        } else {
            // A fixed-width column is filled with spaces to its full length before the text is
            // copied over its start.
            std::memset(data, ' ', size_t(var.sqllen));
            std::memcpy(data, text.constData(), size_t(text.size()));
        }
        return;
    }
    // Dates are written without checking the column type.
    if (value.kind() == DbValue::Kind::Date) {
        const ISC_DATE date = encodeDate(value.date());
        std::memcpy(data, &date, sizeof date);
        return;
    }
    if (type == SQL_DOUBLE) {
        // Money in a double column goes from cents to units, so 1250 cents becomes 12.5.
        const double v = value.kind() == DbValue::Kind::Money ? double(value.number()) / 100.0
                                                              : double(value.number());
        std::memcpy(data, &v, sizeof v);
        return;
    }
    // Whole numbers and money: money arrives in cents, the column keeps -sqlscale decimals.
    qint64 number = value.number();
    // With sqlscale -4, 1250 cents is multiplied by 100 to 125000, that is 12.5000; with sqlscale
    // 0, 1299 cents is divided by 100 and truncates to 12. Whole numbers get -sqlscale zeros, so 5
    // into a scale -2 column becomes 500.
    if (value.kind() == DbValue::Kind::Money)
        number = -var.sqlscale >= 2 ? number * power10(-var.sqlscale - 2)
                                    : number / power10(2 + var.sqlscale);
    else
        number *= power10(-var.sqlscale);
    switch (type) {
    case SQL_SHORT: {
        const short v = short(number);
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_LONG: {
        const ISC_LONG v = ISC_LONG(number);
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_INT64:
        std::memcpy(data, &number, sizeof number);
        break;
    default:
        throw data::DatabaseError(QStringLiteral("Tabela %1, coluna %2: tipo %3 não suportado.")
                                      .arg(m_table, m_columns.value(index))
                                      .arg(type));
    }
}

// Every path throws; the message carries the action word and the status text from
// DemoTransaction::statusText.
void BulkInserter::fail(const QString &what, const ISC_STATUS *status) const
{
    throw data::DatabaseError(QStringLiteral("Não foi possível %1 os dados de %2: %3")
                                  .arg(what, m_table, DemoTransaction::statusText(status)));
}

} // namespace zolt::demo
