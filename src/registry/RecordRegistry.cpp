/*
 * Base logic for a single-table register window. m_list holds the navigation and search list,
 * m_record holds the row being viewed or edited, and a flag tracks editing. Subclasses supply the
 * table, the record and list SQL, and a row description. save() applies pending updates, reports
 * each refused row through ErrorTranslator with the row's name in front, and on success reopens
 * the list on the saved code. Navigation moves the list and then reloads the record by its CODIGO.
 */
#include "registry/RecordRegistry.h"

#include "data/DataSetError.h"
#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "shell/AppException.h"
#include "shell/ErrorTranslator.h"

#include "util/TypedDate.h"
#include <QSqlQuery>

namespace zolt::registry {

namespace {

const QString kCodigo = QStringLiteral("CODIGO");

// The translation's messages, each opened by the name of the row the database refused.
class RowNamingPrompter : public shell::Prompter
{
public:
    RowNamingPrompter(shell::Prompter &target, QString row)
        : m_target(target), m_row(std::move(row))
    {
    }
    void message(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        m_target.message(m_row + text, title, icon);
    }
    bool ask(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        return m_target.ask(m_row + text, title, icon);
    }
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               shell::MessageIcon icon) override
    {
        return m_target.choose(m_row + text, title, buttons, icon);
    }

private:
    // Held by reference, so this wrapper must not outlive the prompter it forwards to.
    shell::Prompter &m_target;
    QString m_row;
};

// The suite's maintenance lock, read on the register's connection: the refused write has been
// rolled back by the time the user is told.
class RegisterBlockReader : public shell::DatabaseBlockReader
{
public:
    explicit RegisterBlockReader(QSqlDatabase db) : m_db(std::move(db)) {}
    shell::DatabaseBlock read() override
    {
        QSqlQuery query = data::SqlGateway::run(
            m_db, QStringLiteral("ler o bloqueio do banco de dados"),
            QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        shell::DatabaseBlock block;
        if (query.next()) {
            block.bloqBanco = query.value(0).toString().trimmed();
            block.bloqNome = query.value(1).toString();
            block.bloqMsg = query.value(2).toString();
        }
        return block;
    }

private:
    QSqlDatabase m_db;
};

} // namespace

RecordRegistry::RecordRegistry(const QSqlDatabase &db, shell::Prompter &prompter)
    : m_db(db), m_prompter(prompter)
{
}

int RecordRegistry::loadedCode() const
{
    // 0 both when nothing is loaded and for a new row, whose CODIGO starts at 0 through
    // setNewRecordValues.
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
    // The update table and key are set after the open and before the first move. prepareRecord
    // runs after them, so the subclass hook sees a configured set.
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

// Each refused row is named, with the database's reason in the program's own words (a row
// another register depends on, a duplicate, a missing value), as every write of the suite.
void RecordRegistry::reportRefusal(const data::DataSet::ApplyResult &result)
{
    RegisterBlockReader blocks(m_db);
    bool endProgram = false;
    for (const data::DataSet::ApplyError &error : result.errors) {
        const QString code = error.key.value(kCodigo).toString();
        QString row;
        for (int i = 0; i < m_record.rowCount(); ++i) {
            if (m_record.value(i, kCodigo).toString() == code)
                row = describe(m_record, i);
        }
        // When no record row carries the refused key, as with the keyless errors that save() adds
        // from exceptions, the current row names the message.
        if (row.isEmpty())
            row = describe(m_record, m_record.currentRow());
        RowNamingPrompter named(m_prompter, QStringLiteral("%1 não foi gravado:\r").arg(row));
        shell::ErrorTranslator translator(named, &blocks);
        // Every error is translated even after one has asked to end the program. The end is raised
        // once, after all errors have been shown.
        endProgram = translator.TRADUZ_ERRO(error.message.trimmed()) ==
                         shell::TranslationOutcome::EndProgram ||
                     endProgram;
    }
    if (endProgram)
        throw shell::AppException::endProgram();
}

bool RecordRegistry::save()
{
    if (!m_record.isOpen()) {
        m_editing = false;
        return true;
    }
    data::DataSet::ApplyResult result;
    try {
        // Exceptions thrown while applying are turned into a keyless error, so they take the same
        // report path as row refusals.
        result = m_record.applyUpdates();
    } catch (const data::DatabaseError &e) {
        result.errors.append({{}, data::DataSet::RowState::Unchanged, e.message()});
    } catch (const data::DataSetError &e) {
        result.errors.append({{}, data::DataSet::RowState::Unchanged, e.message()});
    }
    if (!result.ok()) {
        reportRefusal(result);
        // m_editing is left as it was, so the window stays in edit mode.
        return false;
    }
    // The code is taken from the record before the list is reopened, then used to put the list on
    // that agent. A code of 0 skips the locate.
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
    // Closed only after a successful save; on failure the record stays open.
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
        // first and last always reopen the ordered list. next and prior reuse it and first put it
        // back on the loaded code, falling back to the first row when that code is no longer in
        // the list.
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

bool RecordRegistry::acceptsTypedDate(const QString &text)
{
    if (util::TypedDate::read(text).state != util::TypedDate::State::Invalid)
        return true;
    m_prompter.message(util::TypedDate::invalidText(), QStringLiteral("Atenção"),
                       shell::MessageIcon::Warning);
    return false;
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
