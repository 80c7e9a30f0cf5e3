#include "registry/RecordRegistry.h"

#include "data/DataSetError.h"
#include "data/DatabaseError.h"

namespace zolt::registry {

namespace {

const QString kCodigo = QStringLiteral("CODIGO");

} // namespace

RecordRegistry::RecordRegistry(const QSqlDatabase &db, shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

int RecordRegistry::loadedCode() const
{
    return hasRecord() ? m_record.value(kCodigo).toInt() : 0;
}

void RecordRegistry::openList(const QString &sql, const QVariantList &params)
{
    m_list.open(m_db, sql, params);
}

void RecordRegistry::open()
{
    openList(listSql());
    m_editing = false;
}

void RecordRegistry::openRecord(int codigo)
{
    m_record.open(m_db, recordSql(), {codigo});
    m_record.setUpdateTable(table(), {kCodigo});
    m_record.setNewRecordValues({{kCodigo, 0}});
    prepareRecord();
    m_record.first();
}

void RecordRegistry::insert()
{
    openRecord(0);
    m_record.append();
    m_editing = true;
}

bool RecordRegistry::alter()
{
    if (!hasRecord())
        return false;
    m_editing = true;
    return true;
}

void RecordRegistry::cancel()
{
    if (m_record.isOpen())
        m_record.cancelUpdates();
    m_editing = false;
}

void RecordRegistry::reportRefusal(const data::DataSet::ApplyResult &result)
{
    QStringList lines;
    for (const data::DataSet::ApplyError &error : result.errors) {
        const QString code = error.key.value(kCodigo).toString();
        QString row;
        for (int i = 0; i < m_record.rowCount(); ++i) {
            if (m_record.value(i, kCodigo).toString() == code)
                row = describe(m_record, i);
        }
        if (row.isEmpty())
            row = describe(m_record, m_record.currentRow());
        lines << QStringLiteral("%1 não foi gravado:\r%2").arg(row, error.message.trimmed());
    }
    m_prompter.message(lines.join(QStringLiteral("\r\r")), QStringLiteral("Erro"),
                       shell::MessageIcon::Error);
}

bool RecordRegistry::save()
{
    if (!m_record.isOpen()) {
        m_editing = false;
        return true;
    }
    data::DataSet::ApplyResult result;
    try {
        result = m_record.applyUpdates();
    } catch (const data::DatabaseError &e) {
        result.errors.append({{}, data::DataSet::RowState::Unchanged, e.message()});
    } catch (const data::DataSetError &e) {
        result.errors.append({{}, data::DataSet::RowState::Unchanged, e.message()});
    }
    if (!result.ok()) {
        reportRefusal(result);
        return false;
    }
    const int saved = loadedCode();
    open();
    if (saved > 0)
        m_list.locate({{kCodigo, saved}});
    return true;
}

bool RecordRegistry::remove()
{
    if (!hasRecord())
        return false;
    m_record.remove(m_record.currentRow());
    if (!save()) {
        m_editing = false;
        return false;
    }
    m_record.close();
    return true;
}

bool RecordRegistry::load(int codigo)
{
    openRecord(codigo);
    m_editing = false;
    return hasRecord();
}

bool RecordRegistry::move(bool (data::DataSet::*step)(), bool reopen)
{
    try {
        if (reopen || !m_list.isOpen())
            openList(orderedListSql());
        if (!reopen && hasRecord() && m_list.locate({{kCodigo, loadedCode()}}) < 0)
            m_list.first();
        if (m_list.isEmpty())
            return false;
        (m_list.*step)();
        return load(m_list.value(kCodigo).toInt());
    } catch (const std::exception &) {
        m_prompter.message(QStringLiteral("Erro ao Abrir o Registro!"), QStringLiteral("Erro"),
                           shell::MessageIcon::Error);
        m_editing = false;
        return false;
    }
}

bool RecordRegistry::first()
{
    return move(&data::DataSet::first, true);
}

bool RecordRegistry::last()
{
    return move(&data::DataSet::last, true);
}

bool RecordRegistry::next()
{
    return move(&data::DataSet::next, false);
}

bool RecordRegistry::prior()
{
    return move(&data::DataSet::prior, false);
}

} // namespace zolt::registry
