/*
 * Stateless string helpers used to clean and pad document fields. Accent folding goes through one
 * lookup table that is built on first use. LIMPA_TEXTO chains character replacement and removal,
 * accent folding, ASCII upper-casing and a trim of blanks only. The padding and bank-field helpers
 * build on the digit filter and ZEROS_ESQUERDA.
 */
#include "util/TextRoutines.h"

#include <QHash>

namespace zolt::util {

namespace {

const QHash<QChar, QChar> &accentFolding()
{
    // Built once, on first use, as a function-local static; each accented letter maps to its plain
    // letter of the same case.
    static const QHash<QChar, QChar> table = [] {
        const std::pair<const char16_t *, char16_t> groups[] = {
            {u"áâãàäå", u'a'}, {u"ÁÂÃÀÄÅ", u'A'}, {u"éêèë", u'e'},  {u"ÉÊÈË", u'E'},
            {u"íîìï", u'i'},   {u"ÍÎÌÏ", u'I'},   {u"óôõòö", u'o'}, {u"ÓÔÕÒÖ", u'O'},
            {u"úûùü", u'u'},   {u"ÚÛÙÜ", u'U'},   {u"ç", u'c'},     {u"Ç", u'C'},
            {u"ñ", u'n'},      {u"Ñ", u'N'},      {u"ýÿ", u'y'},    {u"Ý", u'Y'},
        };
        QHash<QChar, QChar> folding;
        for (const auto &[accented, plain] : groups) {
            for (const char16_t *c = accented; *c; ++c)
                folding.insert(QChar(*c), QChar(plain));
        }
        return folding;
    }();
    return table;
}

// Trims only the space character, unlike QString::trimmed, so the tabs and line feeds that
// LIMPA_TEXTO keeps also survive at the ends.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString upperAscii(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return out;
}

QString SO_NUMEROS(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            out += c;
    }
    return out;
}

QString TIRA_PONTOS(const QString &text)
{
    return QString(text).remove(u'.');
}

QString TIRA_QUEBRAS(const QString &text)
{
    return QString(text).remove(u'\r').remove(u'\n');
}

QString TIRA_ACENTOS(const QString &text)
{
    const auto &folding = accentFolding();
    QString out = text;
    // Characters missing from the table pass through unchanged.
    for (QChar &c : out)
        c = folding.value(c, c);
    return out;
}

QString LIMPA_TEXTO(const QString &text)
{
    QString out = text;
    // Character 31 becomes a dash here, and the dash removal below then drops it, so it leaves no
    // trace.
    out.replace(QChar(31), u'-');
    for (const QChar c : {u'\'', u'"', u'\\', u'/', u'\r'})
        out.replace(c, u' ');
    for (const QChar c : {u'-', u'`', u'\u00B4'})
        out.remove(c);
    // One left-to-right pass: three blanks become two, four become two.
    out.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Folding runs before upper-casing, so "ç" ends as "C"; trimming runs last, so the blanks left
    // at the ends by replaced quotes go too.
    return trimBlanks(upperAscii(TIRA_ACENTOS(out)));
}

QString ZEROS_ESQUERDA(const QString &text, int width)
{
    // Never truncates: a text at or over width comes back whole, as it also does for a width of 0
    // or less.
    return text.size() >= width ? text : QString(width - text.size(), u'0') + text;
}

QString ZEROS_FIXO(const QString &text, int width)
{
    // The text is cut to width before padding, so the result is exactly width long: "12345" at
    // width 3 gives "123", and "7" gives "007".
    return ZEROS_ESQUERDA(text.left(qMax(width, 0)), width);
}

QString ESPACOS_DIREITA(int width, const QString &text)
{
    return text.left(qMax(width, 0)).leftJustified(width, u' ');
}

QString PREENCHE(const QString &text, int width, QChar fill, QChar side)
{
    if (side == u'-')
        return text.rightJustified(width, fill);
    if (side == u'+')
        return text.leftJustified(width, fill);
    return text;
}

QString ULTIMO_CARACTER(const QString &text)
{
    return upperAscii(text.right(1));
}

QString ESPACO_SUBLINHADO(const QString &text)
{
    return QString(text).replace(u' ', u'_');
}

QString CONTA_COM_DIGITO(const QString &account)
{
    // A trailing blank counts as no check digit and gives an empty result. Otherwise the digits
    // before the last character are kept and the last character is upper-cased, so "12.345-x"
    // gives "12345X".
    if (account.isEmpty() || account.back() == u' ')
        return {};
    return SO_NUMEROS(account.chopped(1)) + ULTIMO_CARACTER(account);
}

QString AGENCIA_SEM_DIGITO(const QString &agency)
{
    // Keeps the first four digits and pads them to five: "1234-5" gives "01234".
    return ZEROS_ESQUERDA(SO_NUMEROS(agency).left(4), 5);
}

} // namespace zolt::util
