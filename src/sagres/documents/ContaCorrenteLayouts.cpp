/*
 * Builds, once, the court's table of current-account layouts, one per kind from 1 to 21. Each
 * layout holds its XML element, its generator name, title, error sequence and category, its
 * ordered child fields, and the checks run on it. Small helpers make the child descriptors, and
 * common ones such as the unit, commitment and account pieces are reused across layouts. all()
 * builds the list on first use and keeps it; forCode() maps a code written as "(n)" to the layout
 * of kind n, and maps "(0)" to the last layout, the generic account.
 */
#include "sagres/documents/ContaCorrenteLayout.h"

#include <QHash>

namespace zolt::sagres {

namespace {

using C = ContaCorrenteChild;
using K = ContaCorrenteCheck;

// A child given by its piece kind alone, with no element name or column, such as the unit or the
// account.
C piece(C::Piece p)
{
    return C{p};
}
// A piece written under a given element name. This lets one piece appear twice under different
// tags, as layout 10 does with the commitment and "numeroDocuAnulacao".
C named(C::Piece p, const char *name)
{
    return C{p, name};
}
// A value taken from a record column as it stands, e.g. "numeroDocuFiscal" from NDOC.
C asRead(const char *name, const char *column)
{
    return C{C::AsRead, name, column};
}
// A code read from a column with a width, e.g. width 6 for the receiving and granting units.
C code(const char *name, const char *column, int width)
{
    return C{C::Code, name, column, width};
}
// A date read from a column, most often DATA_XML.
C date(const char *name, const char *column)
{
    return C{C::Date, name, column};
}
// A literal written the same for every record, e.g. "tipoDocumento" always "9".
C fixed(const char *name, const char *literal)
{
    return C{C::Fixed, name, literal};
}

// Children shared by several layouts below; each braced list copies them into its own layout.
const C unit = piece(C::Unit);
const C commitment = named(C::Commitment, "numeroEmpenho");
const C source = piece(C::Source);
const C isf = piece(C::Isf);
const C bank = piece(C::Bank);
const C account = piece(C::Account);
// Revenue and creditor carry a piece, a name and a column together, so they are built directly
// rather than through one of the helpers above.
const C revenue{C::Revenue, "codigoReceOrcamentaria", "CODRE"};
const C creditor{C::Creditor, "cpfCnpjCredor", "FORN_IDENT"};
const C yearOfRp = asRead("anoEmisRp", "ANO_DOC");
// The payments name no credit account: the court's fixed "none" values.
const QList<C> noCreditAccount = {fixed("codigoBancCredConta", "000"),
                                  fixed("codigoAgenCredConta", "000000"),
                                  fixed("naContBancCredito", "0")};

// Derives the generator name from the element, e.g. "ContaGenerica" gives "Gera_ContaGenerica".
// Layouts with no checks of their own pass seq 0 and an empty category.
ContaCorrenteLayout layout(int kind, const char *element, const char *title, int seq,
                           const char *category, QList<C> children, QList<K> checks = {})
{
    ContaCorrenteLayout l;
    l.kind = kind;
    l.element = QString::fromUtf8(element);
    l.method = QStringLiteral("Gera_") + l.element;
    l.title = QString::fromUtf8(title);
    l.errorSeq = seq;
    l.errorCategory = QString::fromUtf8(category);
    l.children = std::move(children);
    l.checks = std::move(checks);
    // Kinds 9 to 17 run from EmissaoEmpenho to CreditosAPagar, the commitment and RP layouts; only
    // these observe the commitment.
    l.observeCommitment = kind >= 9 && kind <= 17;
    return l;
}

// Layouts are appended in kind order, so index i holds kind i + 1 and the last entry is kind 21.
// forCode() relies on both.
QList<ContaCorrenteLayout> build()
{
    QList<ContaCorrenteLayout> l;
    l << layout(1, "DisponibilidadeFinanceira", "1. DISPONIBILIDADE FINANCEIRA", 1,
                "DISPONIBILIDADE FINANCEIRA", {source, isf, account}, {K::Source});
    l << layout(2, "DomicilioBancario", "2. DOMICÍLIO BANCÁRIO", 2, "DOMICÍLIO BANCÁRIO",
                {bank, isf, account}, {K::Bank});
    // The creditor layout reports under sequence 8 and the accounting-entry category, not a number
    // and category matching its kind.
    l << layout(3, "CredorFornecedor", "3. CREDOR/FORNECEDOR", 8, "LANÇAMENTO CONTÁBIL",
                {creditor, isf, account}, {K::Creditor});
    l << layout(4, "IdentificadorReceitas", "4. IDENTIFICADOR DE RECEITAS", 4,
                "IDENTIFICADOR DE RECEITAS", {revenue, isf, source, account}, {K::Revenue});
    l << layout(5, "ReceitaArrecadar", "5. RECEITA A ARRECADAR", 5, "RECEITA A ARRECADAR",
                {revenue, source, account}, {K::Revenue});
    l << layout(6, "PrevisaoReceitaOrcamentaria", "6. PREVISÃO/ARRECADAÇÃO DA RECEITA ORÇAMENTÁRIA",
                6, "PREVISÃO/ARRECADAÇÃO DA RECEITA ORÇAMENTÁRIA", {revenue, source, account},
                {K::Revenue});
    l << layout(7, "DotacaoOrcamentaria", "7. DOTAÇÃO ORÇAMENTÁRIA", 7, "DOTAÇÃO ORÇAMENTÁRIA",
                {piece(C::Allocation), source, account}, {K::Allocation});
    l << layout(8, "AltDotacaoOrcamentaria", "8. ALTERAÇÃO DA DOTAÇÃO ORÇAMENTÁRIA", 0, "",
                {piece(C::Decree), piece(C::Allocation), source,
                 asRead("tipoAlteOrcamentaria", "DECRETO_TIPOALT"), account});
    l << layout(9, "EmissaoEmpenho", "9. EMISSÃO DE EMPENHO", 0, "", {unit, commitment, account});
    l << layout(10, "AnulacaoEmpenho", "10. ANULAÇÃO DE EMPENHO", 0, "",
                {unit, commitment, named(C::Commitment, "numeroDocuAnulacao"),
                 date("dataEmisAnulacao", "DATA_XML"), account});
    l << layout(11, "LiquidacaoEmpenho", "11. LIQUIDAÇÃO DE EMPENHO", 0, "",
                {unit, commitment, fixed("tipoDocumento", "9"), asRead("numeroDocuFiscal", "NDOC"),
                 date("dataLiquidacao", "DATA_XML"), fixed("serieDocuFiscal", "0"), account});
    // noCreditAccount's three fixed fields must fall between bank and account. The first list is
    // written as an explicit QList because a braced list cannot be the left operand of +.
    l << layout(12, "PagamentoEmpenho", "12. PAGAMENTO DE EMPENHO", 0, "",
                QList<C>{unit, commitment, code("numeroDocuPagamento", "ORDPGSEQ", 6), source,
                         asRead("codigoAplicacao", "VINGRUPO"), date("dataPagamento", "DATA_XML"),
                         bank} +
                    noCreditAccount + QList<C>{account});
    l << layout(13, "InscricaoRP", "13. INSCRIÇÃO DE RP", 0, "",
                {asRead("anoEmisEmpenho", "ANO_DOC"), unit, commitment,
                 date("dataInscricao", "DTREF"), account});
    l << layout(14, "CancelamentoRP", "14. CANCELAMENTO DE RP", 0, "",
                {unit, yearOfRp, commitment, date("dataCancelamento", "DATA_XML"), account});
    // Built apart from the others because it also needs childrenUpTo2014: the same fields, with
    // yearOfRp moved ahead of the commitment.
    ContaCorrenteLayout liquidacaoRp =
        layout(15, "LiquidacaoRP", "15. LIQUIDAÇÃO DE RP", 0, "",
               {unit, commitment, yearOfRp, date("dataLiquidacao", "DATA_XML"),
                fixed("tipoDocumento", "9"), asRead("numeroDocuLiquidacao", "NDOC"), account});
    liquidacaoRp.childrenUpTo2014 = {unit,
                                     yearOfRp,
                                     commitment,
                                     date("dataLiquidacao", "DATA_XML"),
                                     fixed("tipoDocumento", "9"),
                                     asRead("numeroDocuLiquidacao", "NDOC"),
                                     account};
    l << liquidacaoRp;
    l << layout(16, "PagamentoRP", "16. PAGAMENTO DE RP", 0, "",
                QList<C>{unit, yearOfRp, commitment, date("dataPagamento", "DATA_XML"), bank,
                         asRead("naDocuPagamento", "ORDPGSEQ")} +
                    noCreditAccount + QList<C>{account});
    l << layout(17, "CreditosAPagar", "17. CREDITOS A PAGAR", 0, "",
                {unit, commitment, date("dataCredito", "DATA_XML"), creditor, account});
    l << layout(18, "UnidOrcamentariaRecebedor", "18. ORGAO RECEBEDOR", 18, "ORGÃO RECEBEDOR",
                {code("codigoUnidOrcaRecebedora", "ORGAORECEBEDOR", 6), account}, {K::Receiving});
    // Receiving and granting units share error sequence 18 and differ only in category.
    l << layout(19, "UnidOrcamentariaConcesso", "19. ORGAO CONCESSOR", 18, "ORGÃO CONCESSOR",
                {code("codigoUnidOrcaConcessora", "ORGAOCONCESSOR", 6), account}, {K::Granting});
    // The competence layout writes a commitment number of seven zeros, with no commitment piece.
    l << layout(20, "Competencia", "20. COMPETENCIA", 20, "COMPETENCIA",
                {unit, fixed("numeroEmpenho", "0000000"), isf, account});
    l << layout(21, "ContaGenerica", "21. CONTA GENÉRICA", 21, "CONTA GENÉRICA", {isf, account});
    return l;
}

} // namespace

// A function-local static, built once on first call and kept for the program's lifetime. Callers
// may hold the returned reference and the pointers taken from it.
const QList<ContaCorrenteLayout> &ContaCorrenteLayout::all()
{
    static const QList<ContaCorrenteLayout> layouts = build();
    return layouts;
}

// Keys run "(1)" to "(21)" from each layout's kind, plus "(0)". For example "(12)" finds index 11,
// PagamentoEmpenho, and "(0)" finds index 20, ContaGenerica. An unknown code gives nullptr.
const ContaCorrenteLayout *ContaCorrenteLayout::forCode(const QString &code)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < all().size(); ++i)
            h.insert(QStringLiteral("(%1)").arg(all()[i].kind), i);
        // Kind 0 is written by the generic account's layout, with its own kind code.
        h.insert(QStringLiteral("(0)"), static_cast<int>(all().size()) - 1);
        return h;
    }();
    const auto it = index.constFind(code);
    return it == index.constEnd() ? nullptr : &all()[*it];
}

} // namespace zolt::sagres
