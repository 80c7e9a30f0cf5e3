/*
 * Splits a script in one pass: a cursor walks the text, copying quoted strings and names whole,
 * dropping comments, and closing a statement each time the current terminator is met. Closed
 * statements are trimmed, empty ones are dropped, and a SET TERM statement only swaps the
 * terminator, so it never reaches the output.
 */
#include "data/SqlScript.h"

#include <QRegularExpression>

namespace zolt::data {

namespace {

// Holds the script by reference, so it can only be used inside split(), while the caller's string
// is still alive.
class Splitter
{
public:
    explicit Splitter(const QString &script) : m_s(script) {}

    QList<SqlScript::Statement> run()
    {
        while (m_pos < m_s.size()) {
            const QChar c = m_s.at(m_pos);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                copyQuoted(c);
            } else if (startsWith(QStringLiteral("--"))) {
                // The newline is left in place, so append() copies it and counts the line.
                skipUntil(QStringLiteral("\n"), false);
            } else if (startsWith(QStringLiteral("/*"))) {
                skipUntil(QStringLiteral("*/"), true);
            } else if (startsWith(m_term)) {
                m_pos += m_term.size();
                finishStatement();
            } else {
                append(c);
                ++m_pos;
            }
        }
        finishStatement();
        return m_out;
    }

private:
    bool startsWith(const QString &token) const
    {
        return QStringView(m_s).mid(m_pos).startsWith(token);
    }

    void append(QChar c)
    {
        // A statement restarts at its first non-blank character: with "a;\n\nb", the "\n\n" left
        // after "a;" is discarded when "b" arrives, and the start line becomes 3.
        if (m_current.trimmed().isEmpty() && !c.isSpace()) {
            m_current.clear();
            m_startLine = m_line;
        }
        if (c == QLatin1Char('\n'))
            ++m_line;
        m_current += c;
    }

    void copyQuoted(QChar quote)
    {
        append(quote);
        ++m_pos;
        while (m_pos < m_s.size()) {
            const QChar c = m_s.at(m_pos++);
            append(c);
            if (c == quote) {
                // A doubled quote is an escaped quote, so 'it''s' stays one string.
                if (m_pos < m_s.size() && m_s.at(m_pos) == quote) {
                    append(quote);
                    ++m_pos;
                    continue;
                }
                return;
            }
        }
    }

    // Comments are dropped, but their line breaks still count for line numbers.
    void skipUntil(const QString &end, bool consumeEnd)
    {
        const qsizetype found = m_s.indexOf(end, m_pos);
        const qsizetype stop = found < 0 ? m_s.size() : found + (consumeEnd ? end.size() : 0);
        m_line += int(QStringView(m_s).mid(m_pos, stop - m_pos).count(QLatin1Char('\n')));
        if (!m_current.trimmed().isEmpty())
            m_current += QLatin1Char(' ');
        m_pos = stop;
    }

    void finishStatement()
    {
        const QString text = m_current.trimmed();
        m_current.clear();
        if (text.isEmpty())
            return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto match = setTerm.match(text);
        // With "SET TERM ^ ;" the statement ends at ";" as "SET TERM ^", and "^" is the terminator
        // until "SET TERM ; ^" switches back.
        if (match.hasMatch()) {
            m_term = match.captured(1);
            return;
        }
        m_out.append({text, m_startLine});
    }

    const QString &m_s;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_startLine = 1;
    QString m_term = QStringLiteral(";");
    QString m_current;
    QList<SqlScript::Statement> m_out;
};

} // namespace

QList<SqlScript::Statement> SqlScript::split(const QString &script)
{
    return Splitter(script).run();
}

} // namespace zolt::data
