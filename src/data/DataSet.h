#pragma once

#include "data/DataField.h"
#include "data/RowFilter.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace zolt::data {

// An in-memory table: the whole result of a query (or rows loaded from a file), with a current
// row, filters, a sort order, calculated columns and pending changes that applyUpdates() writes
// back to one table in one transaction.
//
// Rows are addressed by their position in the visible list (filtered, sorted, deleted rows left
// out). An edited or appended row keeps its place until the next setFilter(), setSort() or
// reopening, so that a grid row does not jump away while the user types in it.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class RowState { Unchanged, Inserted, Modified, Deleted };
    using Match = data::Match;
    using SortKey = data::SortKey;
    using Condition = FilterCondition;
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    // Read access to one row, handed to filters and calculators.
    class Record
    {
    public:
        QVariant value(const QString &field) const;
        QVariant value(int field) const;
        const DataSet &dataSet() const { return *m_dataSet; }

    private:
        friend class DataSet;
        Record(const DataSet *dataSet, const QList<QVariant> *values)
            : m_dataSet(dataSet), m_values(values)
        {
        }
        const DataSet *m_dataSet;
        const QList<QVariant> *m_values;
    };

    using Predicate = std::function<bool(const Record &)>;
    using Calculator = std::function<QVariant(const Record &)>;
    // Receives the database's own error text of every row the database refused.
    using ErrorHook = std::function<void(const QString &databaseText)>;

    struct ApplyError
    {
        QVariantMap key; // key values of the refused row, as read from the database
        RowState change = RowState::Unchanged;
        QString message; // the database's error text
    };
    struct ApplyResult
    {
        int applied = 0; // changes written (0 when anything failed: nothing is kept)
        QList<ApplyError> errors;
        bool ok() const { return errors.isEmpty(); }
    };

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // --- Opening. Values are always bound, never pasted into the statement. NUMERIC columns
    // are read as exact decimal text. Throws DatabaseError with the engine's reason.
    void open(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
    void open(const QSqlDatabase &db, const QString &sql, const QVariantMap &params);
    // An empty table with the given columns, not tied to a database (lists built in memory).
    void setFields(const QList<DataField> &fields);
    // Adds rows (values in field order) as already stored: they are not pending changes.
    void loadRows(const QList<QList<QVariant>> &rows);
    void close();
    bool isOpen() const { return m_open; }

    // --- Columns. Settings made here survive reopening.
    int fieldCount() const { return int(m_fields.size()); }
    const DataField &field(int index) const;
    const DataField &field(const QString &name) const;
    QList<DataField> fields() const { return m_fields; }
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when absent
    void setCaption(const QString &field, const QString &caption);
    void setReadOnly(const QString &field, bool readOnly = true);
    // A column computed from the others of its row, recomputed whenever the row changes.
    void addCalculatedField(DataField field, Calculator calculator);
    // Where applyUpdates() writes. Without key fields the table's primary key is used.
    void setUpdateTable(const QString &table, const QStringList &keyFields = {});
    QString updateTable() const { return m_updateTable; }
    void setErrorHook(ErrorHook hook) { m_errorHook = std::move(hook); }
    // Values every appended row starts with (for instance a key 0 that the database replaces).
    void setNewRecordValues(const QVariantMap &values) { m_newRecordValues = values; }

    // --- Rows.
    int rowCount() const { return int(m_view.size()); }
    bool isEmpty() const { return m_view.empty(); }
    QVariant value(int row, int field) const;
    QVariant value(int row, const QString &field) const;
    QVariant value(const QString &field) const; // current row
    QVariant originalValue(int row, const QString &field) const;
    Record record(int row) const;
    RowState rowState(int row) const;

    // --- Cursor. -1 when there is no row.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    bool first();
    bool last();
    bool next(); // false (and stays) on the last row
    bool prior();

    // --- Changes, kept pending until applyUpdates() or cancelUpdates().
    // Empty when the value is acceptable, else the message for the user.
    QString validate(int row, int field, const QVariant &value) const;
    // Throws DataSetError with the message of validate().
    void setValue(int row, int field, const QVariant &value);
    void setValue(int row, const QString &field, const QVariant &value);
    void setValue(const QString &field, const QVariant &value); // current row
    int append(const QVariantMap &values = {});                 // returns the new row, made current
    void remove(int row);
    bool hasPendingChanges() const;
    int pendingChangeCount() const;
    void cancelUpdates();

    // --- Views.
    void setFilter(const QList<Condition> &conditions, Predicate predicate = {});
    void clearFilter() { setFilter({}); }
    void setSort(const QList<SortKey> &keys);
    QList<SortKey> sortKeys() const { return m_filter.sortKeys(); }
    // Moves to the first visible row whose fields equal the values; returns it or -1 (and then
    // stays). PartialKey lets text fields match by their beginning.
    int locate(const QVariantMap &values, LocateOptions options = {});

    // --- Writing back. Every pending change goes to the update table inside one transaction:
    // updates and deletes find their row by the key fields only (original values), inserts
    // read back what the database assigned (keys given as 0, defaults). When the database
    // refuses any row, everything is rolled back; a refused delete is cancelled (the row comes
    // back as stored), any other refused change stays pending with the user's values for
    // another attempt. Throws DataSetError / DatabaseError when nothing could be tried.
    ApplyResult applyUpdates();

signals:
    void aboutToReset();
    void reset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void valuesChanged(int row, const QList<int> &fields);
    void currentRowChanged(int row);

private:
    struct Row
    {
        QList<QVariant> values;
        QList<QVariant> original; // as stored, kept from the first change on
        RowState state = RowState::Unchanged;
        quint64 changeOrder = 0;
    };
    struct Calculated
    {
        DataField field;
        Calculator calculator;
    };

    void install(const QString &connection, const QList<DataField> &fields,
                 const QList<QList<QVariant>> &rows);
    void rebuildFields(QList<DataField> dataFields);
    void applyFieldSettings(DataField &field) const;
    QList<int> recalculate(Row &row) const;
    void rebuildView();
    void resetView();
    bool accepts(const Row &row) const;
    Row &visibleRow(int row) const;
    int checkedField(const QString &name) const;
    void markChanged(Row &row);
    void restore(Row &row);
    void mergeApplied(const std::vector<Row *> &rows, const std::vector<QList<QVariant>> &stored);
    void reconcile(const std::vector<Row *> &refused);
    QVariantMap keyOf(const Row &row, const QStringList &keyFields) const;
    int dataFieldCount() const { return int(m_fields.size() - m_calculated.size()); }

    QString m_connection;
    bool m_open = false;
    QList<DataField> m_fields;
    QList<Calculated> m_calculated;
    std::vector<std::unique_ptr<Row>> m_rows; // load order, deleted rows included
    std::vector<Row *> m_view;
    int m_current = -1;
    quint64 m_changeCounter = 0;

    RowFilter m_filter;
    Predicate m_predicate;

    QString m_updateTable;
    QStringList m_keyFields;
    QMap<QString, QString> m_captions; // upper-case field name -> caption
    QMap<QString, bool> m_readOnly;    // upper-case field name -> read-only
    QVariantMap m_newRecordValues;
    ErrorHook m_errorHook;
};

} // namespace zolt::data

Q_DECLARE_OPERATORS_FOR_FLAGS(zolt::data::DataSet::LocateOptions)
