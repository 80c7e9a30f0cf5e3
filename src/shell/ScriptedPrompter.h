#pragma once

#include "shell/Prompter.h"

#include <QList>
#include <QQueue>

namespace zolt::shell {

// A prompter that records what was shown and answers from a script: for the command-line tool
// and for tests. Questions without a scripted answer take the default answer.
class ScriptedPrompter : public Prompter
{
public:
    struct Shown
    {
        enum Kind { Message, Question, Choice } kind;
        QString text;
        QString title;
        MessageIcon icon;
    };

    void message(const QString &text, const QString &title, MessageIcon icon) override;
    bool ask(const QString &text, const QString &title, MessageIcon icon) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               MessageIcon icon) override;

    void queueAnswer(int answer) { m_answers.enqueue(answer); }     // 1 = Yes / button index
    void setDefaultAnswer(int answer) { m_defaultAnswer = answer; } // used when the queue is empty

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    int nextAnswer();

    QList<Shown> m_shown;
    QQueue<int> m_answers;
    int m_defaultAnswer = 0;
};

} // namespace zolt::shell
