#pragma once

#include "corrections/CorrectionReport.h"
#include "shell/Prompter.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace zolt::corrections {

// The send-reference tool for programmes, actions, budget units and budget lines: sets the
// month in which one register row is sent to the court.
class RegisterSendReference
{
public:
    enum class Register { Programa, Acao, Unidade, Ficha };

    struct Lookup
    {
        QString caption; // of the lookup window
        QString filtro;  // base query
        QString campo;   // the column the search text is applied to
        QString keyField;
    };

    RegisterSendReference(const QSqlDatabase &db, shell::Prompter &prompter);

    // "01." Y ... "12." Y of the exercise year.
    QStringList references() const;

    // "Executar" of a group box: reference is an item of references(), code the key typed.
    // Returns what changed, or nothing when a message stopped it.
    std::optional<CorrectionReport> run(Register which, const QString &reference,
                                        const QString &code);

    static Lookup lookup(Register which);
    // Rows of a lookup: the base query alone, or with the column containing the text.
    static QList<QList<QVariant>> search(const QSqlDatabase &db, const Lookup &lookup,
                                         const QString &text, QStringList *columns = nullptr);
    // The heading a search's column is shown under (the column's name when it has none).
    static QString heading(const QString &column);

private:
    QSqlDatabase m_db;
    shell::Prompter &m_prompter;
};

} // namespace zolt::corrections
