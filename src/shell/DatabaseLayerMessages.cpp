/*
 * Turns an error text from the data-access layer into a Portuguese HandlerMessage. messageFor
 * first tries the two structure errors, which need the word "Field" and name the field that
 * fieldName finds. It then walks a fixed rule table in order and returns the first rule whose
 * fragments match, titled "Atenção" with that rule's icon and reconnect flag. A text no rule knows
 * is passed on unchanged, and only an empty one yields nothing. Each rule's test decides whether
 * it is matched on the raw text or on an ASCII upper-cased copy.
 */
#include "shell/DatabaseLayerMessages.h"

#include "util/TextRoutines.h"

#include <functional>
#include <vector>

namespace zolt::shell {

namespace {

// Both structure messages embed this advice, and like them it breaks lines with carriage returns.
const QString kUpdateStructure = QStringLiteral("\r") +
                                 QStringLiteral("Atualize a estrutura dos arquivos!!!") +
                                 QStringLiteral("\r");

QString fieldNotFound(const QString &text, const SupportTexts &support)
{
    // The layer writes "<dataset>: Field ...": the dataset is what comes before ": ".
    const qsizetype at = text.indexOf(QLatin1String("Field"));
    // For "CADPRO: Field 'NOME' not found", Field starts at 8, so the ": " before it is dropped
    // and the dataset is "CADPRO". The caller only comes here when the text holds Field; if Field
    // starts before index 2, qMax keeps the length at zero and the dataset is empty.
    const QString dataset = text.left(qMax<qsizetype>(0, at - 2));
    return QStringLiteral("O Campo \"") + DatabaseLayerMessages::fieldName(text) +
           QStringLiteral("\" não foi encontrado na tabela ") + dataset + QStringLiteral("!! ") +
           kUpdateStructure +
           QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da "
                          "Base de Dados\" !!!") +
           QStringLiteral("\r\r") +
           QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição "
                          "das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela "
                          "internet no site \"") +
           support.downloadSite + QStringLiteral("\" - \"Downloads\".");
}

QString fieldTypeChanged(const QString &text, const SupportTexts &support)
{
    // Unlike the not-found message, this one names only the field, not the dataset.
    return QStringLiteral("O Tipo do Campo \"") + DatabaseLayerMessages::fieldName(text) +
           QStringLiteral("\" foi modificado !!  ") + kUpdateStructure +
           QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da "
                          "Base de Dados\" - \"Correção da Estrutura\"!!!") +
           QStringLiteral("\r\r") +
           QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição "
                          "das tabelas\" pela internet no site \"") +
           support.downloadSite + QStringLiteral("\" - \"Downloads\".");
}

// What follows a marker such as "Field:" and the one separator character after it.
QString after(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    // Skips one character past the marker, so "Field: NOME" gives "NOME". A missing marker gives
    // an empty text rather than a piece taken from the start.
    return at < 0 ? QString() : text.mid(at + marker.size() + 1);
}

QString displayFieldName(const QString &field)
{
    // Only these two field names get a readable label; any other, empty included, is shown as
    // received.
    if (field == QLatin1String("PercConsumo"))
        return QStringLiteral("Percentual de Consumo");
    if (field == QLatin1String("PercPerda"))
        return QStringLiteral("Percentual da Perda");
    return field;
}

// "'150' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100."
QString invalidRange(const QString &text)
{
    const QString fragment = QStringLiteral("is not a valid value for field");
    const qsizetype at = text.indexOf(fragment);
    // For the example above, the value is everything before the fragment, trimmed, so it keeps its
    // quotes: '150'.
    const QString value = text.left(at).trimmed();
    // The field is the first quoted pair after the fragment, here PercConsumo; without a closing
    // quote it stays empty.
    const qsizetype open = text.indexOf(QLatin1Char('\''), at + fragment.size());
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('\''), open + 1);
    const QString field = close < 0 ? QString() : text.mid(open + 1, close - open - 1);
    const QString range = QStringLiteral("The allowed range is");
    const qsizetype rangeAt = text.indexOf(range);
    QString minimum, maximum;
    if (rangeAt >= 0) {
        const qsizetype from = rangeAt + range.size();
        // The first "to" after the range phrase splits it into minimum "0" and maximum "100.", the
        // period included. With no "to", the whole rest becomes the minimum and the maximum stays
        // empty.
        const qsizetype to = text.indexOf(QLatin1String("to"), from);
        minimum = (to < 0 ? text.mid(from) : text.mid(from, to - from)).trimmed();
        maximum = to < 0 ? QString() : text.mid(to + 2).trimmed();
    }
    return QStringLiteral("O Valor Informado de: <") + value +
           QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + displayFieldName(field) +
           QStringLiteral(">  deve estar entre  <") + minimum + QStringLiteral(">  e  <") +
           maximum + QStringLiteral("%>");
}

// Equals compares the whole text and Contains looks for a fragment case-sensitively. ContainsUpper
// looks in the upper-cased copy, so its fragments must be written in capitals.
enum class Test { Equals, Contains, ContainsUpper };

struct Rule
{
    Test test;
    QStringList fragments;
    std::function<QString(const QString &)> message;
    // Rules that leave these two out get the Information icon and no reconnect request.
    MessageIcon icon = MessageIcon::Information;
    // Set only by the "UNABLE TO COMPLETE" rule, which also keeps the engine's text after its own
    // words.
    bool reconnect = false;
};

QString fixed(const char *text)
{
    // The literals hold accented letters, so they are read as UTF-8 into the QString.
    return QString::fromUtf8(text);
}

const std::vector<Rule> &rules()
{
    // Built once on first use. Order matters, since messageFor stops at the first match: the exact
    // text "Key violation" gets the short warning. A longer text that only contains it falls
    // through to the later Contains rule, which appends the original text.
    static const std::vector<Rule> table = {
        {Test::Equals,
         {QStringLiteral("Key violation")},
         [](const QString &) {
             return fixed("Não foi possível inserir este Registro. Violação de Chave!!");
         },
         MessageIcon::Warning},
        {Test::Equals,
         {QStringLiteral("Master has detail records. Cannot delete or modify.")},
         [](const QString &) {
             return fixed("Não é possivel deletar este registro.\rEstá sendo utilizado em "
                          "outro(s) cadastro(s).\r\rVerifique e tente novamente...");
         }},
        {Test::Contains,
         {QStringLiteral("a valid date")},
         [](const QString &) { return fixed("Data inválida, favor redigitá-la."); }},
        {Test::Contains,
         {QStringLiteral("must have a value")},
         [](const QString &t) {
             return QStringLiteral("O Campo '") + DatabaseLayerMessages::fieldName(t) +
                    QStringLiteral("' deve ser preenchido!!");
         }},
        // Firebird's word for a row another transaction holds is the lock conflict.
        {Test::ContainsUpper,
         {QStringLiteral("RECORD LOCKED BY ANOTHER USER"),
          QStringLiteral("LOCK CONFLICT ON NO WAIT TRANSACTION")},
         [](const QString &) {
             return fixed("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                          "usuário.\r\rVerifique, ou tente mais tarde.");
         }},
        {Test::Equals,
         {QStringLiteral("Record/Key deleted")},
         [](const QString &) { return fixed("Este registro foi excluído por outro usuário!!"); }},
        {Test::Contains,
         {QStringLiteral("Field value required")},
         [](const QString &t) {
             // For a text ending in "Field: NOME" the message names NOME; with no such marker the
             // name is left empty.
             return QStringLiteral("O Campo ") + after(t, QStringLiteral("Field:")) +
                    QStringLiteral(" deve ser preenchido!!");
         }},
        {Test::Equals,
         {QStringLiteral("Cannot perform this operation on a closed dataset")},
         [](const QString &) {
             return fixed("Um Arquivo utilizado por esta janela não está Aberto!!");
         }},
        {Test::Contains,
         {QStringLiteral("There is no default printer currently selected")},
         [](const QString &) {
             return fixed("ATENÇÃO! Não existe impressora instala ou definida como padrão.");
         }},
        {Test::Contains,
         {QStringLiteral("Table does not exist")},
         [](const QString &t) {
             return QStringLiteral("O Arquivo não existe. -> ") + after(t, QStringLiteral("File:"));
         }},
        {Test::Contains,
         {QStringLiteral("Dataset not in edit or insert mode")},
         [](const QString &) { return fixed("O Arquivo não está em modo edição ou inserção!!"); }},
        {Test::Contains,
         {QStringLiteral("Cannot focus a disable")},
         [](const QString &) {
             return fixed("Não é possível focar uma janela invisível ou inexistente!!");
         }},
        {Test::Contains,
         {QStringLiteral("empty dataset")},
         [](const QString &) { return fixed("Operação inválida em uma tabela vazia!!"); }},
        {Test::Contains,
         {QStringLiteral("Circular datalinks are not")},
         [](const QString &) { return fixed("Ocorreu um Circular Datalink!!"); }},
        {Test::Contains,
         {QStringLiteral("is not a valid floating point")},
         [](const QString &) { return fixed("Número inválido favor redigitá-lo!"); }},
        {Test::Contains,
         {QStringLiteral("Key violation")},
         [](const QString &t) {
             return fixed("Violação de chave primária! Código já existe! Verifique! \r") + t;
         }},
        {Test::Contains,
         {QStringLiteral("Invalid input value.")},
         [](const QString &) {
             return fixed("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] "
                          "para retornar o conteúdo anterior");
         }},
        {Test::Contains, {QStringLiteral("is not a valid value for field")}, invalidRange},
        {Test::ContainsUpper,
         {QStringLiteral("UNABLE TO COMPLETE")},
         [](const QString &t) { return fixed("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + t; },
         MessageIcon::Information,
         true},
    };
    return table;
}

bool matches(const Rule &rule, const QString &text, const QString &upper)
{
    // Any one fragment is enough for the rule to match.
    for (const QString &fragment : rule.fragments) {
        const bool found = rule.test == Test::Equals     ? text == fragment
                           : rule.test == Test::Contains ? text.contains(fragment)
                                                         : upper.contains(fragment);
        if (found)
            return true;
    }
    return false;
}

} // namespace

QString DatabaseLayerMessages::fieldName(const QString &text)
{
    // The quote search starts at "Field " when present, else at the start, so the first quoted
    // pair after it is taken: "Field 'NOME' must have a value" gives NOME.
    const qsizetype at = text.indexOf(QLatin1String("Field "));
    const qsizetype open = text.indexOf(QLatin1Char('\''), at < 0 ? 0 : at);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('\''), open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

std::optional<HandlerMessage> DatabaseLayerMessages::messageFor(const QString &text,
                                                                const SupportTexts &support)
{
    const QString upper = util::upperAscii(text);
    const QString structure = QStringLiteral("ERRO DE ESTRUTURA");
    // Structure errors are checked before the table. They need "Field" in exactly this case, while
    // "NOT FOUND" and the type phrase are found in any case.
    if (text.contains(QLatin1String("Field"))) {
        if (upper.contains(QLatin1String("NOT FOUND")))
            return HandlerMessage{fieldNotFound(text, support), structure};
        if (upper.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE")))
            return HandlerMessage{fieldTypeChanged(text, support), structure};
    }
    for (const Rule &rule : rules()) {
        if (matches(rule, text, upper))
            return HandlerMessage{rule.message(text), QStringLiteral("Atenção"), rule.icon,
                                  rule.reconnect};
    }
    // Reached only when no rule matched. An empty text cannot match any rule, since every fragment
    // is non-empty.
    if (text.isEmpty())
        return std::nullopt;
    // Unknown texts are shown as received, with only the text set.
    return HandlerMessage{text};
}

} // namespace zolt::shell
