/*
 * Records each message, question and choice in the order shown and answers questions and choices
 * from a queue of scripted numbers, falling back to the default answer once the queue is empty.
 */
#include "shell/ScriptedPrompter.h"

namespace zolt::shell {

void ScriptedPrompter::message(const QString &text, const QString &title, MessageIcon icon)
{
    m_shown.append({Shown::Message, text, title, icon});
}

bool ScriptedPrompter::ask(const QString &text, const QString &title, MessageIcon icon)
{
    m_shown.append({Shown::Question, text, title, icon});
    // Only an answer of 1 means Yes; with the default 0 and an empty queue every question is
    // answered No.
    return nextAnswer() == 1;
}

// The button captions are not recorded, and the answer is returned unchecked, so any scripted
// number, -1 included, reaches the caller.
int ScriptedPrompter::choose(const QString &text, const QString &title, const QStringList &,
                             MessageIcon icon)
{
    m_shown.append({Shown::Choice, text, title, icon});
    return nextAnswer();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const auto &shown : m_shown)
        out << shown.text;
    return out;
}

int ScriptedPrompter::nextAnswer()
{
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.dequeue();
}

} // namespace zolt::shell
