#include "cli/CliPrompter.h"

namespace zolt::cli {

QString CliPrompter::lines(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

void CliPrompter::message(const QString &text, const QString &, shell::MessageIcon)
{
    m_err << lines(text) << Qt::endl;
}

// The answer returned here does not matter: the run decides by its answer policy, which knows
// for each question which answer stops.
bool CliPrompter::ask(const QString &text, const QString &, shell::MessageIcon)
{
    m_err << lines(text) << Qt::endl << QStringLiteral("Resposta: ") << m_answerNote << Qt::endl;
    return false;
}

int CliPrompter::choose(const QString &text, const QString &, const QStringList &buttons,
                        shell::MessageIcon)
{
    QStringList captions;
    for (QString caption : buttons)
        captions << caption.remove(QLatin1Char('&'));
    m_err << lines(text) << Qt::endl
          << QStringLiteral("[") << captions.join(QStringLiteral("] [")) << QStringLiteral("]")
          << Qt::endl
          << QStringLiteral("Resposta: ") << m_answerNote << Qt::endl;
    return -1;
}

} // namespace zolt::cli
