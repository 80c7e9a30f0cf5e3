#pragma once

#include "data/DataSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace zolt::data {

// A dataset that the data module keeps for the whole run and that several windows use in turn:
// it knows its command (fixed, or set by the caller before opening), its parameters and the
// connection it runs on, so a window only says which row it wants.
//
// Values reach the dataset in two steps, as the windows work: post() writes a form's values
// into one row (the dataset checks every value first and takes all or none), and
// applyUpdates() sends the pending rows to the database.
class SharedDataSet : public DataSet
{
    Q_OBJECT
public:
    // Asked at every opening, so a reconnected suite database is picked up.
    using ConnectionSource = std::function<QSqlDatabase()>;

    SharedDataSet(const QString &name, ConnectionSource connection, QObject *parent = nullptr);

    QString commandText() const { return m_commandText; }
    void setCommandText(const QString &sql) { m_commandText = sql; }
    QVariantMap params() const { return m_params; }
    void setParams(const QVariantMap &params) { m_params = params; }
    void setParam(const QString &name, const QVariant &value) { m_params.insert(name, value); }

    // Runs the command with its parameters on the connection (closing what was open first).
    // Throws DatabaseError with the engine's reason, DataSetError when there is no command.
    void open();
    void open(const QVariantMap &params);
    using DataSet::open;

    // Who hears of a refused post. Without one, post() throws the refusal to its caller.
    void setPostErrorHook(ErrorHook hook) { m_postErrorHook = std::move(hook); }

    // Writes the values into the visible row (row -1: a new row, which starts with the
    // new-record values). A value the dataset refuses (unknown field, text too long, not a
    // number ...) refuses the whole post: nothing changes, the post-error hook is told once and
    // false is returned, and the caller says nothing more.
    bool post(int row, const QVariantMap &values);

private:
    QString refusal(int row, const QVariantMap &values) const;

    ConnectionSource m_connection;
    QString m_commandText;
    QVariantMap m_params;
    ErrorHook m_postErrorHook;
};

} // namespace zolt::data
