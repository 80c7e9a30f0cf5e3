/*
 * Holds an in-memory table of rows read from a query, edited as pending changes and written back
 * in one transaction. m_rows owns every Row. m_view points to the rows that are not deleted and
 * pass the filter, in sort order, and every row number taken by the public methods, like
 * m_current, indexes m_view. An edit moves a row from Unchanged to Modified, Inserted or Deleted,
 * saves its stored values in original and stamps a rising changeOrder. applyUpdates writes pending
 * rows in that order and either merges them all or leaves them pending. Calculated fields follow
 * the data fields and are recomputed after each change.
 */
#include "data/DataSet.h"

#include "data/DataSetError.h"
#include "data/DataSetUpdater.h"
#include "data/DatabaseError.h"
#include "data/FieldValue.h"
#include "data/QueryReader.h"
#include "data/TransactionGuard.h"

#include <algorithm>

namespace zolt::data {

namespace {

// Both an invalid QVariant and a valid null one count as null.
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool sameValue(const DataField &field, const QVariant &a, const QVariant &b)
{
    // Null-ness must match before values are compared, so a null and an empty or zero value count
    // as different.
    return isNull(a) == isNull(b) && FieldValue::compare(field, a, b) == 0;
}

} // namespace

QVariant DataSet::Record::value(const QString &field) const
{
    return m_values->at(m_dataSet->checkedField(field));
}

QVariant DataSet::Record::value(int field) const
{
    // A Record indexes the row's values directly, calculated fields included.
    if (field < 0 || field >= m_values->size())
        throw DataSetError(QStringLiteral("Campo %1 inexistente.").arg(field));
    return m_values->at(field);
}

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::~DataSet() = default;

void DataSet::open(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    const QueryReader::Result result = QueryReader::read(db, sql, params);
    install(db.connectionName(), result.fields, result.rows);
}

void DataSet::open(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    const QueryReader::Result result = QueryReader::read(db, sql, params);
    install(db.connectionName(), result.fields, result.rows);
}

// Query rows are taken as read, with no FieldValue conversion unlike loadRows, and are padded with
// nulls for the calculated columns before those are computed.
void DataSet::install(const QString &connection, const QList<DataField> &fields,
                      const QList<QList<QVariant>> &rows)
{
    emit aboutToReset();
    m_connection = connection;
    m_open = true;
    m_rows.clear();
    m_view.clear();
    m_current = -1;
    // rebuildFields clears the filter and the sort, so a reopened set shows every row unsorted.
    rebuildFields(fields);
    for (const auto &values : rows) {
        auto row = std::make_unique<Row>();
        row->values = values;
        row->values.resize(m_fields.size());
        recalculate(*row);
        m_rows.push_back(std::move(row));
    }
    rebuildView();
    emit reset();
    emit currentRowChanged(m_current);
}

// The set is left with no connection, so applyUpdates refuses it. Its rows come from loadRows.
void DataSet::setFields(const QList<DataField> &fields)
{
    emit aboutToReset();
    m_connection.clear();
    m_open = true;
    m_rows.clear();
    m_view.clear();
    m_current = -1;
    rebuildFields(fields);
    emit reset();
    emit currentRowChanged(m_current);
}

// Rows are added after the existing ones, and each value goes through FieldValue::fromDatabase.
// Extra values are dropped and missing ones stay null. The new rows are Unchanged, so they are not
// pending.
void DataSet::loadRows(const QList<QList<QVariant>> &rows)
{
    if (!m_open)
        throw DataSetError(QStringLiteral("O conjunto de dados não está aberto."));
    emit aboutToReset();
    for (const auto &values : rows) {
        auto row = std::make_unique<Row>();
        row->values = QList<QVariant>(m_fields.size());
        for (int i = 0; i < dataFieldCount() && i < values.size(); ++i)
            row->values[i] = FieldValue::fromDatabase(m_fields[i], values[i]);
        recalculate(*row);
        m_rows.push_back(std::move(row));
    }
    rebuildView();
    emit reset();
    emit currentRowChanged(m_current);
}

void DataSet::close()
{
    emit aboutToReset();
    m_open = false;
    m_connection.clear();
    m_rows.clear();
    m_view.clear();
    m_fields.clear();
    m_current = -1;
    emit reset();
    emit currentRowChanged(m_current);
}

void DataSet::rebuildFields(QList<DataField> dataFields)
{
    // Calculated fields are always placed after the data fields, because recalculate expects
    // calculated field k at dataFieldCount() + k.
    for (const Calculated &calculated : std::as_const(m_calculated))
        dataFields << calculated.field;
    for (DataField &field : dataFields)
        applyFieldSettings(field);
    m_fields = dataFields;
    // Conditions and sort keys name fields that the new columns may not have.
    m_filter.clear();
    m_predicate = {};
}

void DataSet::applyFieldSettings(DataField &field) const
{
    // Settings are kept by upper-case name so they survive a reopen. Key flags are overridden only
    // once setUpdateTable has given key fields.
    const QString upper = field.name.toUpper();
    field.caption = m_captions.value(upper, field.caption);
    field.readOnly = m_readOnly.value(upper, field.readOnly);
    if (!m_keyFields.isEmpty())
        field.key = m_keyFields.contains(field.name, Qt::CaseInsensitive);
}

const DataField &DataSet::field(int index) const
{
    if (index < 0 || index >= m_fields.size())
        throw DataSetError(QStringLiteral("Campo %1 inexistente.").arg(index));
    return m_fields[index];
}

const DataField &DataSet::field(const QString &name) const
{
    return m_fields[checkedField(name)];
}

int DataSet::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int DataSet::checkedField(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DataSetError(QStringLiteral("Campo %1 não encontrado.").arg(name));
    return index;
}

void DataSet::setCaption(const QString &field, const QString &caption)
{
    // The caption is stored for later opens and also applied now when the column exists.
    m_captions[field.toUpper()] = caption;
    if (const int index = fieldIndex(field); index >= 0)
        m_fields[index].caption = caption;
}

void DataSet::setReadOnly(const QString &field, bool readOnly)
{
    m_readOnly[field.toUpper()] = readOnly;
    if (const int index = fieldIndex(field); index >= 0)
        m_fields[index].readOnly = readOnly || m_fields[index].calculated;
}

void DataSet::addCalculatedField(DataField field, Calculator calculator)
{
    field.calculated = true;
    field.readOnly = true;
    m_calculated.append({field, std::move(calculator)});
    // While the set is closed, the field waits in m_calculated and is added by the next
    // rebuildFields.
    if (!m_open)
        return;
    emit aboutToReset();
    applyFieldSettings(field);
    field.readOnly = true;
    m_fields << field;
    for (auto &row : m_rows) {
        row->values.resize(m_fields.size());
        recalculate(*row);
    }
    emit reset();
}

void DataSet::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    m_updateTable = table;
    m_keyFields = keyFields;
    for (DataField &field : m_fields)
        applyFieldSettings(field);
}

QList<int> DataSet::recalculate(Row &row) const
{
    QList<int> changed;
    const int first = dataFieldCount();
    for (int k = 0; k < m_calculated.size(); ++k) {
        const int index = first + k;
        const QVariant value = m_calculated[k].calculator(Record(this, &row.values));
        // A value of another type replaces one that merely compares equal. Only the indexes that
        // changed are returned, for valuesChanged.
        if (!sameValue(m_fields[index], value, row.values[index]) ||
            value.typeId() != row.values[index].typeId()) {
            row.values[index] = value;
            changed << index;
        }
    }
    return changed;
}

DataSet::Row &DataSet::visibleRow(int row) const
{
    if (row < 0 || row >= int(m_view.size()))
        throw DataSetError(QStringLiteral("Linha %1 inexistente no conjunto de dados.").arg(row));
    return *m_view[size_t(row)];
}

QVariant DataSet::value(int row, int field) const
{
    const Row &r = visibleRow(row);
    // Called only for its range check, which throws DataSetError.
    this->field(field); // range check
    return r.values.at(field);
}

QVariant DataSet::value(int row, const QString &field) const
{
    const Row &r = visibleRow(row);
    return r.values.at(checkedField(field));
}

QVariant DataSet::value(const QString &field) const
{
    const int index = checkedField(field);
    // Reads the current row, and gives null when no row is current.
    return m_current < 0 ? QVariant() : m_view[size_t(m_current)]->values.at(index);
}

QVariant DataSet::originalValue(int row, const QString &field) const
{
    const Row &r = visibleRow(row);
    const int index = checkedField(field);
    // An inserted row has no stored value. An Unchanged row keeps its stored values in values, and
    // any other row keeps them in original.
    if (r.state == RowState::Inserted)
        return {};
    return r.state == RowState::Unchanged ? r.values.at(index) : r.original.at(index);
}

DataSet::Record DataSet::record(int row) const
{
    return Record(this, &visibleRow(row).values);
}

DataSet::RowState DataSet::rowState(int row) const
{
    return visibleRow(row).state;
}

void DataSet::setCurrentRow(int row)
{
    // -1 is accepted only when the view is empty. With three rows, only 0 to 2 are accepted.
    if (row < -1 || row >= rowCount() || (row == -1 && !isEmpty()))
        throw DataSetError(QStringLiteral("Linha %1 inexistente no conjunto de dados.").arg(row));
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

bool DataSet::first()
{
    if (isEmpty())
        return false;
    setCurrentRow(0);
    return true;
}

bool DataSet::last()
{
    if (isEmpty())
        return false;
    setCurrentRow(rowCount() - 1);
    return true;
}

bool DataSet::next()
{
    if (m_current + 1 >= rowCount())
        return false;
    setCurrentRow(m_current + 1);
    return true;
}

bool DataSet::prior()
{
    if (m_current <= 0)
        return false;
    setCurrentRow(m_current - 1);
    return true;
}

QString DataSet::validate(int row, int field, const QVariant &value) const
{
    visibleRow(row);
    const DataField &column = this->field(field);
    // Returns the problem instead of throwing, so an editor can show it. An empty string means the
    // value is acceptable.
    if (column.readOnly || column.calculated)
        return QStringLiteral("O campo %1 não pode ser alterado.").arg(column.title());
    try {
        FieldValue::convert(column, value);
    } catch (const DataSetError &error) {
        return error.message();
    }
    return {};
}

void DataSet::setValue(int row, int field, const QVariant &value)
{
    const QString problem = validate(row, field, value);
    if (!problem.isEmpty())
        throw DataSetError(problem);
    Row &target = visibleRow(row);
    const QVariant converted = FieldValue::convert(m_fields[field], value);
    // Writing the value a row already holds leaves it Unchanged and emits nothing.
    if (sameValue(m_fields[field], converted, target.values[field]))
        return;
    markChanged(target);
    target.values[field] = converted;
    QList<int> changed{field};
    changed += recalculate(target);
    emit valuesChanged(row, changed);
}

void DataSet::setValue(int row, const QString &field, const QVariant &value)
{
    setValue(row, checkedField(field), value);
}

void DataSet::setValue(const QString &field, const QVariant &value)
{
    if (m_current < 0)
        throw DataSetError(QStringLiteral("Não há registro selecionado."));
    setValue(m_current, checkedField(field), value);
}

void DataSet::markChanged(Row &row)
{
    // Only the first change takes the snapshot and the order stamp, so original keeps the stored
    // values across later edits.
    if (row.state != RowState::Unchanged)
        return;
    row.original = row.values;
    row.state = RowState::Modified;
    row.changeOrder = ++m_changeCounter;
}

int DataSet::append(const QVariantMap &values)
{
    if (!m_open)
        throw DataSetError(QStringLiteral("O conjunto de dados não está aberto."));
    auto row = std::make_unique<Row>();
    row->values = QList<QVariant>(m_fields.size());
    // Defaults come from m_newRecordValues, and a caller's value under the same key replaces its
    // default.
    QVariantMap initial = m_newRecordValues;
    initial.insert(values);
    for (auto it = initial.begin(); it != initial.end(); ++it) {
        const int index = checkedField(it.key());
        if (m_fields[index].calculated)
            throw DataSetError(
                QStringLiteral("O campo %1 não pode ser alterado.").arg(m_fields[index].title()));
        row->values[index] = FieldValue::convert(m_fields[index], it.value());
    }
    row->state = RowState::Inserted;
    row->changeOrder = ++m_changeCounter;
    recalculate(*row);
    const int position = rowCount();
    emit rowAboutToBeInserted(position);
    // The new row goes to the end of the view whatever the sort or filter, until the view is
    // rebuilt.
    m_view.push_back(row.get());
    m_rows.push_back(std::move(row));
    emit rowInserted(position);
    setCurrentRow(position);
    return position;
}

void DataSet::remove(int row)
{
    Row *target = &visibleRow(row);
    emit rowAboutToBeRemoved(row);
    m_view.erase(m_view.begin() + row);
    // An inserted row never reached the database, so it is dropped outright. Any other row stays
    // in m_rows as Deleted for applyUpdates.
    if (target->state == RowState::Inserted) {
        std::erase_if(m_rows, [target](const auto &r) { return r.get() == target; });
    } else {
        if (target->state == RowState::Unchanged)
            target->original = target->values;
        target->state = RowState::Deleted;
        target->changeOrder = ++m_changeCounter;
    }
    emit rowRemoved(row);
    // With the current row at 4, removing row 2 makes it 3. Removing the current last of three
    // rows makes it 1, and removing the only row gives -1.
    const int current = std::min(m_current > row ? m_current - 1 : m_current, rowCount() - 1);
    // -2 matches no valid index, so setCurrentRow emits even when the index stays the same.
    m_current = -2; // force the signal: the row under the cursor changed
    setCurrentRow(current);
}

bool DataSet::hasPendingChanges() const
{
    return pendingChangeCount() > 0;
}

int DataSet::pendingChangeCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [](const auto &row) { return row->state != RowState::Unchanged; }));
}

void DataSet::restore(Row &row)
{
    row.values = row.original;
    row.original.clear();
    row.state = RowState::Unchanged;
    recalculate(row);
}

void DataSet::cancelUpdates()
{
    if (!hasPendingChanges())
        return;
    // Inserted rows are dropped, other pending rows get their stored values back, and the view is
    // rebuilt.
    std::erase_if(m_rows, [](const auto &row) { return row->state == RowState::Inserted; });
    for (auto &row : m_rows) {
        if (row->state != RowState::Unchanged)
            restore(*row);
    }
    resetView();
}

bool DataSet::accepts(const Row &row) const
{
    return m_filter.accepts(m_fields, row.values) &&
           (!m_predicate || m_predicate(Record(this, &row.values)));
}

void DataSet::rebuildView()
{
    // The current row is tracked by pointer so it stays current when rows move. If filtered out,
    // the first row becomes current, or -1 when the view is empty.
    const Row *current = m_current >= 0 ? m_view[size_t(m_current)] : nullptr;
    m_view.clear();
    for (const auto &row : m_rows) {
        if (row->state != RowState::Deleted && accepts(*row))
            m_view.push_back(row.get());
    }
    if (m_filter.hasSort()) {
        // stable_sort keeps rows with equal keys in their m_rows order.
        std::stable_sort(m_view.begin(), m_view.end(), [this](const Row *a, const Row *b) {
            return m_filter.lessThan(m_fields, a->values, b->values);
        });
    }
    const auto found = std::find(m_view.begin(), m_view.end(), current);
    m_current = found != m_view.end() ? int(found - m_view.begin()) : (m_view.empty() ? -1 : 0);
}

void DataSet::resetView()
{
    emit aboutToReset();
    rebuildView();
    emit reset();
    emit currentRowChanged(m_current);
}

void DataSet::setFilter(const QList<Condition> &conditions, Predicate predicate)
{
    m_filter.setConditions(m_fields, conditions);
    m_predicate = std::move(predicate);
    resetView();
}

void DataSet::setSort(const QList<SortKey> &keys)
{
    m_filter.setSort(m_fields, keys);
    resetView();
}

int DataSet::locate(const QVariantMap &values, LocateOptions options)
{
    QList<QPair<int, QVariant>> wanted;
    const bool partial = options.testFlag(PartialKey);
    // Returns -1 when the wanted values cannot be resolved against the fields.
    if (!RowFilter::resolve(m_fields, values, partial, wanted))
        return -1;
    // Only the view is searched, from the top, and the first match becomes current.
    for (int row = 0; row < rowCount(); ++row) {
        if (RowFilter::matches(m_fields, m_view[size_t(row)]->values, wanted,
                               options.testFlag(CaseInsensitive), partial)) {
            setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

QVariantMap DataSet::keyOf(const Row &row, const QStringList &keyFields) const
{
    QVariantMap key;
    // The key comes from the stored values, so a row whose key column was edited still finds its
    // stored record. An inserted row has only its values.
    const QList<QVariant> &stored = row.state == RowState::Inserted ? row.values : row.original;
    for (const QString &name : keyFields)
        key.insert(name, stored.value(checkedField(name)));
    return key;
}

DataSet::ApplyResult DataSet::applyUpdates()
{
    if (!m_open || m_connection.isEmpty())
        throw DataSetError(
            QStringLiteral("O conjunto de dados não está ligado a um banco de dados."));
    if (m_updateTable.isEmpty())
        throw DataSetError(QStringLiteral("A tabela de gravação do conjunto de dados não foi "
                                          "definida."));
    // Pending rows are written in the order they were first changed, so a delete made before an
    // insert is written first.
    std::vector<Row *> pending;
    for (const auto &row : m_rows) {
        if (row->state != RowState::Unchanged)
            pending.push_back(row.get());
    }
    std::sort(pending.begin(), pending.end(),
              [](const Row *a, const Row *b) { return a->changeOrder < b->changeOrder; });
    ApplyResult result;
    if (pending.empty())
        return result;
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const DataSetUpdater updater(db, m_updateTable, m_fields, m_keyFields);
    std::vector<QList<QVariant>> stored(pending.size());
    std::vector<Row *> refused;
    {
        TransactionGuard guard(db);
        for (size_t i = 0; i < pending.size(); ++i) {
            Row *row = pending[i];
            // write receives the state, the current values and the original values, and may fill
            // stored[i] with the row as it was stored. A non-empty return is the refusal text.
            const QString error = updater.write(row->state, row->values, row->original, &stored[i]);
            if (!error.isEmpty()) {
                result.errors.append({keyOf(*row, updater.keyFields()), row->state, error});
                refused.push_back(row);
            }
        }
        // The commit happens only when no row was refused. Every row is still tried, so all
        // refusals are reported together.
        if (result.ok()) {
            try {
                guard.commit();
            } catch (const DatabaseError &error) {
                // A failed commit is reported with an empty key and an Unchanged state, since no
                // single row caused it.
                result.errors.append({{}, RowState::Unchanged, error.message()});
            }
        }
    } // a refused row leaves the transaction to be rolled back here
    // On any error, no row changes state except refused deletes, which reconcile restores.
    if (!result.ok()) {
        reconcile(refused);
        // The user hears of the errors once the database is back as it was.
        for (const ApplyError &error : std::as_const(result.errors)) {
            if (m_errorHook)
                m_errorHook(error.message);
        }
        return result;
    }
    // applied counts every pending row, deletes included.
    result.applied = int(pending.size());
    mergeApplied(pending, stored);
    return result;
}

void DataSet::reconcile(const std::vector<Row *> &refused)
{
    // A delete the database refused is cancelled: the row comes back as it is stored. Any
    // other refused change stays pending with the user's values, for another attempt.
    bool restored = false;
    for (Row *row : refused) {
        if (row->state == RowState::Deleted) {
            restore(*row);
            restored = true;
        }
    }
    if (restored)
        resetView();
}

void DataSet::mergeApplied(const std::vector<Row *> &rows,
                           const std::vector<QList<QVariant>> &stored)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        Row *row = rows[i];
        if (row->state == RowState::Deleted)
            continue;
        QList<int> changed;
        // An insert takes back every data value that the database stored differently, so its row
        // matches the table.
        if (row->state == RowState::Inserted && !stored[i].isEmpty()) {
            for (int f = 0; f < dataFieldCount(); ++f) {
                if (!sameValue(m_fields[f], stored[i][f], row->values[f])) {
                    row->values[f] = stored[i][f];
                    changed << f;
                }
            }
            if (!changed.isEmpty())
                changed += recalculate(*row);
        }
        row->original.clear();
        row->state = RowState::Unchanged;
        const auto visible = std::find(m_view.begin(), m_view.end(), row);
        if (!changed.isEmpty() && visible != m_view.end())
            emit valuesChanged(int(visible - m_view.begin()), changed);
    }
    // Deleted rows are removed from m_rows only after the loop. They were already out of m_view.
    std::erase_if(m_rows, [](const auto &row) { return row->state == RowState::Deleted; });
}

} // namespace zolt::data
