/*
 * Adapts a DataSet to Qt's table model interface. The constructor forwards the dataset's reset,
 * insert, remove and value-change signals to the matching model notifications, so views update
 * cell by cell instead of reloading. resolveColumns() builds m_fields, which maps each column to a
 * dataset field index, either one per dataset field or from the configured list. Cell reads,
 * writes and headers all go through that mapping. Edits are checked by the dataset's validate()
 * before setValue(), and a refusal is kept in m_lastError and emitted as validationFailed.
 */
#include "data/DataSetModel.h"

#include "data/DataSet.h"
#include "data/DataSetError.h"
#include "data/FieldValue.h"

namespace zolt::data {

DataSetModel::DataSetModel(DataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    // Each begin/end pair brackets the dataset's change. On reset, the columns are resolved again
    // before endResetModel, because a reopened dataset may have different fields.
    connect(dataSet, &DataSet::aboutToReset, this, &DataSetModel::beginResetModel);
    connect(dataSet, &DataSet::reset, this, [this] {
        resolveColumns();
        endResetModel();
    });
    connect(dataSet, &DataSet::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(dataSet, &DataSet::rowInserted, this, &DataSetModel::endInsertRows);
    connect(dataSet, &DataSet::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataSet, &DataSet::rowRemoved, this, &DataSetModel::endRemoveRows);
    connect(dataSet, &DataSet::valuesChanged, this, &DataSetModel::onValuesChanged);
    // Clearing both lists leaves the model with no columns, so no cell refers to the dataset that
    // is going away.
    connect(dataSet, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_fields.clear();
        m_columns.clear();
        endResetModel();
    });
    resolveColumns();
}

// The row and column are checked against the current counts, so an index kept from before a reset
// or removal is refused rather than read.
bool DataSetModel::isCell(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

void DataSetModel::setColumns(const QList<Column> &columns)
{
    beginResetModel();
    m_configured = columns;
    resolveColumns();
    endResetModel();
}

void DataSetModel::resolveColumns()
{
    m_columns.clear();
    m_fields.clear();
    if (!m_dataSet)
        return;
    // Without configured columns, every dataset field gets one editable column with no caption and
    // no check box.
    if (m_configured.isEmpty()) {
        for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
            m_columns << Column{m_dataSet->field(i).name, {}, true, {}, {}};
            m_fields << i;
        }
        return;
    }
    // Configured columns stay even before the dataset has its fields (a closed dataset).
    m_columns = m_configured;
    // A field the dataset lacks gets -1. data() shows that column as empty and isEditable() treats
    // it as read-only, while headerData() falls back to the configured name.
    for (const Column &column : std::as_const(m_configured))
        m_fields << m_dataSet->fieldIndex(column.field);
}

int DataSetModel::fieldOf(int column) const
{
    return column >= 0 && column < m_fields.size() ? m_fields[column] : -1;
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet ? 0 : m_dataSet->rowCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// The configured checked value is converted to the field's type before comparing, so "S" or 1
// matches the stored form. A null or invalid value is never checked, and a checked value that
// cannot be converted shows as unchecked.
bool DataSetModel::isChecked(int column, const QVariant &value) const
{
    const DataField &field = m_dataSet->field(m_fields[column]);
    try {
        const QVariant checked = FieldValue::convert(field, m_columns[column].checkedValue);
        return value.isValid() && !value.isNull() &&
               FieldValue::compare(field, value, checked) == 0;
    } catch (const DataSetError &) {
        return false;
    }
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index) || fieldOf(index.column()) < 0)
        return {};
    const int fieldIndex = m_fields[index.column()];
    const DataField &field = m_dataSet->field(fieldIndex);
    const QVariant value = m_dataSet->value(index.row(), fieldIndex);
    const bool checkBox = m_columns[index.column()].isCheckBox();
    switch (role) {
    // Check-box columns show no text, only their check state.
    case Qt::DisplayRole:
        return checkBox ? QVariant() : QVariant(FieldValue::display(field, value));
    case Qt::EditRole:
        // Amounts are edited as shown, with a decimal comma.
        return field.type == FieldType::Numeric ? QVariant(FieldValue::display(field, value))
                                                : value;
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        return isChecked(index.column(), value) ? Qt::Checked : Qt::Unchecked;
    // All four numeric field types are right-aligned; other types use the view's default.
    case Qt::TextAlignmentRole: {
        const bool number = field.type == FieldType::Numeric || field.type == FieldType::Integer ||
                            field.type == FieldType::LargeInt || field.type == FieldType::Float;
        return number ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    default:
        return {};
    }
}

bool DataSetModel::isEditable(int column) const
{
    const int fieldIndex = fieldOf(column);
    // A column is editable only when the column allows it and the field is neither read-only nor
    // calculated.
    if (fieldIndex < 0 || !m_columns[column].editable)
        return false;
    const DataField &field = m_dataSet->field(fieldIndex);
    return !field.readOnly && !field.calculated;
}

bool DataSetModel::refuse(const QString &message)
{
    m_lastError = message;
    emit validationFailed(message);
    return false;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isCell(index) || !isEditable(index.column()))
        return false;
    const Column &column = m_columns[index.column()];
    QVariant newValue = value;
    // A check-box column accepts only CheckStateRole. The state is translated to the stored value,
    // e.g. Qt::Checked with checkedValue "S" writes "S", and anything else writes uncheckedValue.
    if (column.isCheckBox()) {
        if (role != Qt::CheckStateRole)
            return false;
        const bool checked = Qt::CheckState(value.toInt()) == Qt::Checked;
        newValue = checked ? column.checkedValue : column.uncheckedValue;
    } else if (role != Qt::EditRole) {
        return false;
    }
    const int fieldIndex = m_fields[index.column()];
    // The user is told of the column by its heading, not by the database's name for it.
    QString problem = m_dataSet->validate(index.row(), fieldIndex, newValue);
    if (!problem.isEmpty()) {
        // The user is told of the column by its heading, not by the database's name for it.
        const DataField &field = m_dataSet->field(fieldIndex);
        // The field name is rewritten only when the column has its own caption and the field has
        // none. For example, "campo VALOR" with column caption "Total" becomes "campo Total".
        if (!column.caption.isEmpty() && field.caption.isEmpty())
            problem.replace(QStringLiteral("campo ") + field.name,
                            QStringLiteral("campo ") + column.caption);
        return refuse(problem);
    }
    // A successful edit clears the error of an earlier refused one.
    m_lastError.clear();
    // The dataset announces the change (and that of calculated columns) through valuesChanged.
    m_dataSet->setValue(index.row(), fieldIndex, newValue);
    return true;
}

void DataSetModel::onValuesChanged(int row, const QList<int> &fields)
{
    // One dataChanged is sent per column showing a changed field, so a field shown in two columns
    // updates both; changed fields not shown are ignored.
    for (int column = 0; column < m_fields.size(); ++column) {
        if (fields.contains(m_fields[column])) {
            const QModelIndex cell = index(row, column);
            emit dataChanged(cell, cell);
        }
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // An editable check-box column becomes user-checkable instead of editable, so the view toggles
    // it rather than opening an editor.
    if (isEditable(index.column()))
        flags |=
            m_columns[index.column()].isCheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_columns.size())
        return {};
    // A heading is the column caption, then the field's title, then the configured field name when
    // the field was not found.
    if (!m_columns[section].caption.isEmpty())
        return m_columns[section].caption;
    const int fieldIndex = m_fields[section];
    return fieldIndex >= 0 ? m_dataSet->field(fieldIndex).title() : m_columns[section].field;
}

} // namespace zolt::data
