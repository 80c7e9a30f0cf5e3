/*
 * Keeps a dataset's command, parameters and a connection source, and reopens through
 * DataSet::open() with a connection fetched afresh each time. post() runs every value through
 * refusal() before it writes any of them, so a post changes all of the given fields or none.
 */
#include "data/SharedDataSet.h"

#include "data/DataSetError.h"
#include "data/FieldValue.h"

namespace zolt::data {

SharedDataSet::SharedDataSet(const QString &name, ConnectionSource connection, QObject *parent)
    : DataSet(parent), m_connection(std::move(connection))
{
    setObjectName(name);
}

void SharedDataSet::open()
{
    // A blank or whitespace-only command is refused before the connection source is asked for
    // anything.
    if (m_commandText.trimmed().isEmpty())
        throw DataSetError(QStringLiteral("O comando do conjunto de dados %1 não foi informado.")
                               .arg(objectName()));
    DataSet::open(m_connection(), m_commandText, m_params);
}

void SharedDataSet::open(const QVariantMap &params)
{
    // The map replaces the stored parameters wholesale and is kept for later calls to open() with
    // no arguments.
    m_params = params;
    open();
}

QString SharedDataSet::refusal(int row, const QVariantMap &values) const
{
    if (!isOpen())
        return QStringLiteral("O conjunto de dados %1 não está aberto.").arg(objectName());
    // Row -1 means a new row and passes this test; rows at or past rowCount() are refused.
    if (row >= rowCount())
        return QStringLiteral("Linha %1 inexistente no conjunto de dados.").arg(row);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int index = fieldIndex(it.key());
        if (index < 0)
            return QStringLiteral("Campo %1 não encontrado.").arg(it.key());
        if (row >= 0) {
            const QString problem = validate(row, index, it.value());
            if (!problem.isEmpty())
                return problem;
            continue;
        }
        // A new row may fill read-only columns (keys), never calculated ones.
        if (field(index).calculated)
            return QStringLiteral("O campo %1 não pode ser alterado.").arg(field(index).name);
        // The conversion is run only as a check and its result is thrown away; append() takes the
        // caller's values as they are.
        try {
            FieldValue::convert(field(index), it.value());
        } catch (const DataSetError &error) {
            return error.message();
        }
    }
    return {};
}

bool SharedDataSet::post(int row, const QVariantMap &values)
{
    // Only the first refusal found is reported, and the hook hears it once.
    const QString problem = refusal(row, values);
    if (!problem.isEmpty()) {
        if (!m_postErrorHook)
            throw DataSetError(problem);
        m_postErrorHook(problem);
        return false;
    }
    if (row < 0) {
        append(values);
        return true;
    }
    // Every value passed refusal() already, so these writes happen only after the whole set was
    // accepted.
    for (auto it = values.begin(); it != values.end(); ++it)
        setValue(row, it.key(), it.value());
    return true;
}

} // namespace zolt::data
