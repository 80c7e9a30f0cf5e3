#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace zolt::sagres {

// States of a layout's status line; the numbers are the icons the window shows.
enum class StatusState {
    WithErrors = 0,   // "Dados incorretos no arquivo"
    Correct = 1,      // "Gerado com Sucesso"
    Filling = 2,      // "Sendo Preenchido"
    NothingFound = 3, // "Nenhuma Informação Encontrada"
};

struct StatusLine
{
    QString element;
    QString records; // empty until the layout closes with records
    QString file;    // document + ".xml", likewise
    StatusState icon = StatusState::Filling;
};

// One line per layout of the run: opened when the layout starts, closed with its state, the
// records written and the file they went into.
class StatusList
{
public:
    // Called with the row whenever a line is added (added = true) or changed.
    using Listener = std::function<void(int row, const StatusLine &line, bool added)>;

    void setListener(Listener listener) { m_listener = std::move(listener); }
    // Called when the document of the lines closed since the last call is complete on disk (or
    // had nothing to write). A document that fails or is cancelled never gets the call.
    void setDocumentListener(std::function<void()> listener)
    {
        m_documentListener = std::move(listener);
    }
    void documentFinished()
    {
        if (m_documentListener)
            m_documentListener();
    }

    // State Filling opens a new line; any other state closes the current one. A close with no
    // records shows "nothing found" whatever the layout's state.
    void ESCREVE_ESTATUS_XML(const QString &element, const QString &document, StatusState state,
                             int count);

    // A line as another list reported it (the run's, on the run's thread): added at row, or
    // changed there.
    void apply(int row, const StatusLine &line, bool added);

    const QList<StatusLine> &lines() const { return m_lines; }
    void clear();

private:
    QList<StatusLine> m_lines;
    int m_current = -1;
    Listener m_listener;
    std::function<void()> m_documentListener;
};

} // namespace zolt::sagres
