/*
 * Builds the main window's command table once and looks commands up by id. inGroup makes a
 * command-bar button in a named group with no title; item makes a pop-up menu entry at a given
 * place, with an optional window title and sub-menu. table() returns the same static list on every
 * call, so its order and addresses are stable for the window, the tests and find.
 */
#include "shell/MainCommand.h"

namespace zolt::shell {

namespace {
using P = MainCommand::Place;
using O = MainCommand::Opening;

// The group name is read as UTF-8 because names such as "Utilitários" carry accents; id and window
// are plain ASCII. The window defaults to empty, as for the buttons that open pop-up menus.
MainCommand inGroup(const char *id, const char *groupName, const QString &caption, O opening,
                    const char *window = "")
{
    return {QString::fromLatin1(id),     P::Group, QString::fromUtf8(groupName), caption, opening,
            QString::fromLatin1(window), QString()};
}

// The sub-menu goes into the group field, so for a menu item group names its sub-menu, empty when
// the item sits directly in the menu.
MainCommand item(const char *id, P place, const QString &caption, O opening, const char *window,
                 const QString &title = QString(), const QString &subMenu = QString())
{
    return {QString::fromLatin1(id),     place, subMenu, caption, opening,
            QString::fromLatin1(window), title};
}
} // namespace

const QList<MainCommand> &MainCommand::table()
{
    // A static local built on first use. Captions keep their leading and trailing blanks and '\r'
    // breaks exactly as shown. External entries have no window, and "abrirColetor" and
    // "caminhoColetor" share the "Coletor do SAGRES" sub-menu.
    static const QList<MainCommand> commands = {
        inGroup("gerarArquivos", "SAGRES", QStringLiteral(" Gerar Arquivos          "), O::MdiChild,
                "TfrmGeraArquivoXML"),
        inGroup("entidadeSagres", "Relacionamentos",
                QStringLiteral("Relacionamento das\rEntidades (UG./UO.)"), O::OverBackdrop,
                "TFSagreEntidade"),
        inGroup("relacionamentos", "Relacionamentos", QStringLiteral("Relacionamentos SAGRES"),
                O::PopupMenu),
        inGroup("agentesPoliticos", "Cadastros", QStringLiteral("Agentes Políticos"),
                O::OverBackdrop, "TFrmAgPolitico"),
        inGroup("gestoresUnidade", "Cadastros",
                QStringLiteral("Gestores por \rUnidade Orçamentária"), O::OverBackdrop,
                "TFrmAgPoliticoGestorUnidade"),
        inGroup("ordenadoresUnidade", "Cadastros",
                QStringLiteral("Ordenadores por \rUnidade Orçamentária"), O::OverBackdrop,
                "TFrmAgPoliticoOrdenador"),
        inGroup("utilitarios", "Utilitários", QStringLiteral(" Utilitários SAGRES"), O::PopupMenu),
        inGroup("impressaoAnexos", "MUNICIPAL", QStringLiteral(" Impressão Anexos        "),
                O::MdiChild, "TfrmAnexosTCE"),

        item("receitaOrcamentaria", P::RelationshipMenu,
             QStringLiteral("Relacionamento Receita Orçamentária"), O::Modal, "TFM9",
             QStringLiteral("   Relacionamento da Receita Orçamentária")),
        item("receitasDeducao", P::RelationshipMenu,
             QStringLiteral("Relacionamento das Receitas de Dedução"), O::Modal, "TFM9",
             QStringLiteral("   Relacionamento das Receitas de Deduções")),
        item("categoriasEconomicas", P::RelationshipMenu,
             QStringLiteral("Relacionamento das Categorias Econômicas"), O::OverBackdrop,
             "TFrmRelacionarCATEC"),

        item("acertaFornecedor", P::UtilityMenu,
             QStringLiteral("Acertar Referência de Envio do Fornecedor"), O::OverBackdrop,
             "TfrmAcertaFornecedorPI"),
        item("contaCorrente", P::UtilityMenu,
             QStringLiteral("Acertar Referência de Envio das Contas Correntes"), O::OverBackdrop,
             "TfrmContaCorrentePI"),
        item("contaBancariaTipo", P::UtilityMenu,
             QStringLiteral("Acertar Tipos de Contas Bancárias na Apertura do Diário"),
             O::OverBackdrop, "TfrmAcertaContaBancariaTipo"),
        item("codloRestos", P::UtilityMenu,
             QStringLiteral("Acertar Unidades Orçamentárias dos Restos para o  SAGRES"),
             O::OverBackdrop, "TfrmAcertaCODLO_RP"),
        item("acertoReferencia", P::UtilityMenu,
             QStringLiteral("Acertar Referência de Envio, (Unidade, Programa e Ação)"),
             O::OverBackdrop, "TfrmAcerto"),
        item("cadastrosDuplicados", P::UtilityMenu,
             QStringLiteral("Acerta Cadastros Duplicador  (Fornecedores)"), O::External, ""),
        item("abrirColetor", P::UtilityMenu, QStringLiteral("Abrir Coletor do SAGRES"), O::External,
             "", QString(), QStringLiteral("Coletor do SAGRES")),
        item("caminhoColetor", P::UtilityMenu, QStringLiteral("Caminho do Coletor do SAGRES"),
             O::OverBackdrop, "TfrmCaminhoNotas", QString(), QStringLiteral("Coletor do SAGRES")),
        item("confereSaldo", P::UtilityMenu,
             QStringLiteral("Verificando Saldo de Conta Contábil Mês a Mês"), O::OverBackdrop,
             "TFConfereSaldo"),
    };
    return commands;
}

// Exact, case-sensitive match on id, scanned in table order; nullptr when no command has that id,
// and the pointer stays valid because the table is static.
const MainCommand *MainCommand::find(const QString &id)
{
    for (const auto &command : table()) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

} // namespace zolt::shell
