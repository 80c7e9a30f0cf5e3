/*
 * Shows the two registry searches as modal dialogs over a backdrop and returns the chosen row.
 * Each function builds its search object on the stack and hands its dataset and a search callback
 * to RegistrySearchDialog. The search's current choice is read only when the dialog was accepted.
 */
#include "app/RegistryPickers.h"

#include "app/BackdropWindow.h"
#include "app/RegistrySearchDialog.h"

namespace zolt::app {

std::optional<registry::AgentChoice> TFrmPesqAgentePublico(const QSqlDatabase &db, QWidget *parent)
{
    registry::AgentSearch search(db);
    RegistrySearchDialog dialog(
        QStringLiteral("Pesquisa de Agentes Políticos"), search.dataSet(),
        {{QStringLiteral("CODIGO"), QStringLiteral("COD")},
         {QStringLiteral("CPF"), QStringLiteral("CPF")},
         {QStringLiteral("NOME"), QStringLiteral("NOME")},
         {QStringLiteral("TIPO"), QStringLiteral("TIPO")}},
        [&search](int option, const QString &text) {
            // The dialog's option index, 0 to 2 in the order of its radio buttons, is cast
            // straight to the search's Option.
            search.search(static_cast<registry::AgentSearch::Option>(option), text);
        },
        parent);
    // Any result other than Accepted, such as Voltar or closing the window, yields no choice.
    if (BackdropWindow::showOver(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return search.current();
}

std::optional<registry::UnitChoice> TFrmPesqUnidadeOrc(const QSqlDatabase &db,
                                                       const QString &exerciseYear, QWidget *parent)
{
    registry::UnitSearch search(db, exerciseYear);
    RegistrySearchDialog dialog(
        QStringLiteral("Pesquisa Unidade Orçamentária"), search.dataSet(),
        {{QStringLiteral("UNIDADE"), QStringLiteral("UNIDADE")},
         {QStringLiteral("NOME"), QStringLiteral("DESCRIÇÃO DA UNIDADE")}},
        [&search](int option, const QString &text) {
            search.search(static_cast<registry::UnitSearch::Option>(option), text);
        },
        parent);
    if (BackdropWindow::showOver(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return search.current();
}

} // namespace zolt::app
