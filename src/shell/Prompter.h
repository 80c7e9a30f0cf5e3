#pragma once

#include <QString>
#include <QStringList>

namespace zolt::shell {

enum class MessageIcon { None, Information, Warning, Error, Question };

// Every message, question and choice the program puts to the user goes through this interface,
// with the program's exact texts. The desktop program answers with Qt dialogs; the command-line
// tool and the tests answer from a script.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A message box with one OK button.
    virtual void message(const QString &text, const QString &title, MessageIcon icon) = 0;

    // A Yes/No question; true for Yes.
    virtual bool ask(const QString &text, const QString &title,
                     MessageIcon icon = MessageIcon::Question) = 0;

    // A dialog with buttons of the given captions; returns the index of the button chosen,
    // or -1 when the dialog was closed without a choice.
    virtual int choose(const QString &text, const QString &title, const QStringList &buttons,
                       MessageIcon icon = MessageIcon::Question) = 0;
};

} // namespace zolt::shell
