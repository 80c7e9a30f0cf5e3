/*
 * Turns libxml2 schema-validation messages into Portuguese sentences. schemaMessageInPortuguese
 * first cleans the text with plain, removing namespace braces and the leading "Element '...': "
 * head. It then picks a wording by error code: content-model codes go to contentMessage, a
 * duplicate key sequence is worded inline, and every other code goes to facetMessage. facetMessage
 * pulls the value and limits out of the English text with capture. Whenever no wording applies,
 * the cleaned validator text is kept behind a Portuguese prefix, so no complaint is dropped.
 */
#include "validation/SchemaMessages.h"

#include <QRegularExpression>
#include <QStringList>

#include <libxml/xmlerror.h>

namespace zolt::validation {

namespace {

// "{namespace}name" -> "name" (a namespace holds ':' or '/', a pattern's "{6}" does not); drops
// the leading "Element 'x': " the validator puts first.
QString plain(QString text)
{
    // The braces must hold a ':' or '/', so "{urn:a}valor" becomes "valor" while a quantifier such
    // as "{13}" inside a quoted pattern is left as written.
    static const QRegularExpression ns(QStringLiteral("\\{[^{}]*[:/][^{}]*\\}"));
    // The optional group also strips "Element 'a', attribute 'b': ". The '^' anchor means only a
    // head at the very start is removed, never a quoted name later in the text.
    static const QRegularExpression head(
        QStringLiteral("^Element '[^']*'(, attribute '[^']*')?: "));
    text.remove(ns);
    text.remove(head);
    return text.trimmed();
}

// Compiles `pattern` on each call. An empty result means "no match", so a group that matched empty
// text looks the same to callers as no match at all.
QString capture(const QString &text, const QString &pattern, int group = 1)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(group) : QString();
}

// What a pattern of our schemas asks for, in words; the pattern itself for any other.
QString describePattern(const QString &pattern)
{
    // This is an exact comparison with the schema's pattern text, backslash included. Any other
    // spelling of the same rule falls through to the later checks.
    if (pattern == QStringLiteral("[0-9]{13}\\.[0-9]{2}"))
        return QStringLiteral("valor de 16 caracteres: 13 dígitos, ponto e 2 casas decimais");
    // Any pattern that begins with four digits and a hyphen is taken as a date, without looking at
    // the rest.
    if (pattern.startsWith(QStringLiteral("[0-9]{4}-")))
        return QStringLiteral("data no formato AAAA-MM-DD");
    // The anchors keep longer patterns out. "[0-9]{8}" gives width "8" and the words "código de
    // exatamente 8 dígitos", while "[0-9]{8}[A-Z]" does not match here.
    const QString width = capture(pattern, QStringLiteral("^\\[0-9\\]\\{(\\d+)\\}$"));
    if (!width.isEmpty())
        return QStringLiteral("código de exatamente %1 dígitos").arg(width);
    const QString alnum = capture(pattern, QStringLiteral("^\\[0-9A-Z\\]\\{(\\d+)\\}$"));
    if (!alnum.isEmpty())
        return QStringLiteral("código de exatamente %1 caracteres, dígitos ou letras maiúsculas")
            .arg(alnum);
    // "[0-9]{1,3}" captures 1 and 3, giving "de 1 a 3 dígitos".
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("^\\[0-9\\]\\{(\\d+),(\\d+)\\}$")).match(pattern);
    if (range.hasMatch())
        return QStringLiteral("de %1 a %2 dígitos").arg(range.captured(1), range.captured(2));
    return QStringLiteral("formato %1").arg(pattern);
}

QString contentMessage(const QString &text)
{
    // The greedy group runs to the last " )". For "Expected is one of ( x ), ( y )" it captures "x
    // ), ( y", and the replace below turns that into "x, y".
    QString expected = capture(text, QStringLiteral("Expected is (?:one of )?\\( (.*) \\)"));
    expected.replace(QStringLiteral(" ), ( "), QStringLiteral(", "));
    const QString tail =
        expected.isEmpty() ? QString() : QStringLiteral("; esperado: %1").arg(expected);
    // Only these three phrases are recognised. For any other content complaint this returns empty,
    // and the caller falls back to the prefixed raw text.
    if (text.contains(QStringLiteral("Missing child element")))
        return QStringLiteral("falta elemento obrigatório%1").arg(tail);
    if (text.contains(QStringLiteral("not expected")))
        return QStringLiteral("elemento fora de ordem ou não previsto neste ponto%1").arg(tail);
    if (text.contains(QStringLiteral("Character content")))
        return QStringLiteral("texto não permitido dentro deste elemento");
    return QString();
}

QString facetMessage(int code, const QString &text)
{
    const QString value = capture(text, QStringLiteral("The value '([^']*)'"));
    switch (code) {
    // Here the refused value is read from a quoted value at the start of the text, not from "The
    // value '...'". Type TData gets the date wording; any other type is named in the message.
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1: {
        // The value does not even read as its base type: for our dates, a day the calendar lacks.
        const QString refused = capture(text, QStringLiteral("^'([^']*)' is not a valid value"));
        const QString type = capture(text, QStringLiteral("type '([^']*)'"));
        if (type == QStringLiteral("TData"))
            return QStringLiteral("valor '%1' não é uma data válida (AAAA-MM-DD)").arg(refused);
        return QStringLiteral("valor '%1' inválido para o tipo %2").arg(refused, type);
    }
    case XML_SCHEMAV_CVC_PATTERN_VALID:
        // The pattern is captured greedily up to the final "'.", so quotes inside the pattern
        // survive.
        return QStringLiteral("valor '%1' fora do formato exigido (%2)")
            .arg(value, describePattern(capture(text, QStringLiteral("pattern '(.*)'\\.$"))));
    case XML_SCHEMAV_CVC_ENUMERATION_VALID: {
        // The capture runs from the first '{' to the last '}'. "set {'01', '02'}" yields "'01',
        // '02'", and removing the quotes gives "01, 02".
        QString set = capture(text, QStringLiteral("set \\{(.*)\\}"));
        set.remove(QLatin1Char('\''));
        return QStringLiteral("valor '%1' não é um dos códigos aceitos (%2)").arg(value, set);
    }
    // The first "length of '...'" in the text is taken as the value's length. The one after
    // "maximum" is taken as the limit, so the order of the two numbers in the text matters.
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        return QStringLiteral("texto com %1 caracteres, acima do máximo de %2")
            .arg(capture(text, QStringLiteral("length of '(\\d+)'")),
                 capture(text, QStringLiteral("maximum length of '(\\d+)'")));
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
        return QStringLiteral("texto com %1 caracteres, abaixo do mínimo de %2")
            .arg(capture(text, QStringLiteral("length of '(\\d+)'")),
                 capture(text, QStringLiteral("minimum length of '(\\d+)'")));
    case XML_SCHEMAV_CVC_LENGTH_VALID:
        return QStringLiteral("valor com %1 caracteres; o tamanho exigido é %2")
            .arg(capture(text, QStringLiteral("length of '(\\d+)'")),
                 capture(text, QStringLiteral("expected length of '(\\d+)'")));
    default:
        return QString();
    }
}

} // namespace

// A content code with no recognised phrase, or an identity-constraint complaint other than a
// duplicate, leaves `message` empty. It then gets the generic wording at the end.
QString schemaMessageInPortuguese(int code, const QString &text)
{
    const QString clean = plain(text);
    QString message;
    switch (code) {
    case XML_SCHEMAV_ELEMENT_CONTENT:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
        message = contentMessage(clean);
        break;
    case XML_SCHEMAV_CVC_IDC:
        // For "Duplicate key-sequence ['5'] in ...", the key shown is "['5']".
        if (clean.startsWith(QStringLiteral("Duplicate key-sequence")))
            message =
                QStringLiteral("registro repetido: a chave %1 já aparece antes neste documento")
                    .arg(capture(clean, QStringLiteral("key-sequence (\\[.*\\]) in")));
        break;
    default:
        message = facetMessage(code, clean);
        break;
    }
    if (message.isEmpty())
        message = QStringLiteral("não atende ao esquema: %1").arg(clean);
    return message;
}

} // namespace zolt::validation
