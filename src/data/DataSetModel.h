#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QVariant>

namespace zolt::data {

class DataSet;

// Shows a dataset in a view: one row per visible dataset row, one column per chosen field.
// Edits go through the dataset's own validation; a refused value leaves the data as it was and
// its message is kept in lastError() and sent with validationFailed(). Changes made to the
// dataset by the program (marking every row, a reopen) reach the view with exact signals.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString caption;       // the field's caption when empty
        bool editable = true;  // never editable when the field is read-only or calculated
        QVariant checkedValue; // set both to show a check box ("S"/"N", 1/0)
        QVariant uncheckedValue;
        bool isCheckBox() const { return checkedValue.isValid(); }
    };

    explicit DataSetModel(DataSet *dataSet, QObject *parent = nullptr);

    // The columns to show, in order; without a call every field is shown.
    void setColumns(const QList<Column> &columns);
    DataSet *dataSet() const { return m_dataSet; }
    // The dataset field shown in a column, or -1.
    int fieldOf(int column) const;
    QString lastError() const { return m_lastError; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void validationFailed(const QString &message);

private:
    bool isCell(const QModelIndex &index) const;
    void resolveColumns();
    void onValuesChanged(int row, const QList<int> &fields);
    bool isEditable(int column) const;
    bool isChecked(int column, const QVariant &value) const;
    bool refuse(const QString &message);

    QPointer<DataSet> m_dataSet;
    QList<Column> m_configured;
    QList<Column> m_columns;
    QList<int> m_fields; // dataset field per column
    QString m_lastError;
};

} // namespace zolt::data
