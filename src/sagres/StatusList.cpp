/*
 * Keeps a run's status lines. ESCREVE_ESTATUS_XML opens a line on Filling and otherwise closes the
 * current one, apply() mirrors lines from another list, and each change goes to the listener with
 * its row.
 */
#include "sagres/StatusList.h"

#include <stdexcept>

namespace zolt::sagres {

void StatusList::ESCREVE_ESTATUS_XML(const QString &element, const QString &document,
                                     StatusState state, int count)
{
    if (state == StatusState::Filling) {
        m_lines.append(StatusLine{element, QString(), QString(), StatusState::Filling});
        m_current = static_cast<int>(m_lines.size()) - 1;
        if (m_listener)
            m_listener(m_current, m_lines.last(), true);
        return;
    }
    if (m_current < 0)
        throw std::logic_error("status line closed before it was opened");
    StatusLine &line = m_lines[m_current];
    // Count 12 with document "X" gives records "12" and file "X.xml"; count 0 shows NothingFound
    // and leaves both empty.
    if (state == StatusState::NothingFound || count <= 0) {
        line.icon = StatusState::NothingFound;
    } else {
        line.records = QString::number(count);
        line.file = document + QStringLiteral(".xml");
        line.icon = state;
    }
    if (m_listener)
        m_listener(m_current, line, false);
}

void StatusList::apply(int row, const StatusLine &line, bool added)
{
    // A row past the end counts as an addition, and a negative row that is not an addition is
    // ignored.
    if (added || row >= m_lines.size()) {
        m_lines.append(line);
        row = static_cast<int>(m_lines.size()) - 1;
        added = true;
    } else if (row >= 0) {
        m_lines[row] = line;
    } else {
        return;
    }
    m_current = row;
    if (m_listener)
        m_listener(row, m_lines.at(row), added);
}

void StatusList::clear()
{
    m_lines.clear();
    m_current = -1;
}

} // namespace zolt::sagres
