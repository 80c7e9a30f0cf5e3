#include "pcasp/TCatec.h"

#include <QStringList>

namespace zolt::pcasp {

namespace {

bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= ' ';
}

// Splits at "." the way the suite's category fields have always been read: a blank also ends
// a part, blanks around a dot are one separator, an empty part between two dots is a part,
// and a trailing dot adds an empty last part.
QStringList splitParts(const QString &value)
{
    QStringList parts;
    int i = 0;
    const int n = static_cast<int>(value.size());
    while (i < n && isBlank(value.at(i)))
        ++i;
    while (i < n) {
        const int start = i;
        while (i < n && !isBlank(value.at(i)) && value.at(i) != QLatin1Char('.'))
            ++i;
        parts << value.mid(start, i - start);
        while (i < n && isBlank(value.at(i)))
            ++i;
        if (i < n && value.at(i) == QLatin1Char('.')) {
            if (i + 1 == n)
                parts << QString();
            do {
                ++i;
            } while (i < n && isBlank(value.at(i)));
        }
    }
    return parts;
}

} // namespace

TCatec::TCatec(const QString &value)
{
    const QStringList parts = splitParts(value);
    QString *fields[] = {&categoria, &grupo, &modalidade, &elemento, &desdobro};
    for (int i = 0; i < parts.size(); ++i) {
        if (i < 5)
            *fields[i] = parts.at(i);
        else
            subdesdobro += parts.at(i);
    }
}

QString TCatec::ToString() const
{
    QString text = categoria + QLatin1Char('.') + grupo + QLatin1Char('.') + modalidade +
                   QLatin1Char('.') + elemento;
    if (!desdobro.isEmpty())
        text += QLatin1Char('.') + desdobro;
    if (!subdesdobro.isEmpty())
        text += QLatin1Char('.') + subdesdobro;
    return text;
}

QString TCatec::ToString(TPCASPUF uf) const
{
    return categoria + grupo + modalidade + elemento + desdobro +
           (subdesdobro.isEmpty() ? ZerosSubdesdobro(uf) : subdesdobro);
}

} // namespace zolt::pcasp
