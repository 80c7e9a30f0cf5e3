#pragma once

#include "shell/Prompter.h"

#include <QTextStream>

namespace zolt::cli {

// The program's messages and questions on a terminal: every text is written to the error
// stream as the window would show it (carriage returns become line breaks). Nobody answers:
// questions are noted with the answer the command was told to give, which the run applies.
class CliPrompter : public shell::Prompter
{
public:
    // answerNote: how questions are answered, e.g. "interromper (--answers stop)".
    CliPrompter(QTextStream &err, QString answerNote)
        : m_err(err), m_answerNote(std::move(answerNote))
    {
    }

    void message(const QString &text, const QString &title, shell::MessageIcon icon) override;
    bool ask(const QString &text, const QString &title, shell::MessageIcon icon) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               shell::MessageIcon icon) override;

    static QString lines(const QString &text);

private:
    QTextStream &m_err;
    QString m_answerNote;
};

} // namespace zolt::cli
