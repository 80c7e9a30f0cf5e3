#include "sagres/RunContext.h"

namespace zolt::sagres {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

void RunContext::computePeriod()
{
    const int year = yearNumber();
    const int m = monthNumber();
    if (m > 12) {
        DtIni = DtFim = QDate(year, 12, 31);
        sDtIni = sDtFim = quoted(QStringLiteral("31.12.") + exerciseYear);
        return;
    }
    if (m < 1)
        return; // the separator line of the month list: nothing changes
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    DtIni = QDate(year, m, m == 1 ? 2 : 1);
    DtFim = QDate(year, m, QDate(year, m, 1).daysInMonth());
    sDtIni = quoted(QStringLiteral("01.") + mm + QLatin1Char('.') + exerciseYear);
    sDtFim = quoted(QStringLiteral("%1.").arg(DtFim.day(), 2, 10, QLatin1Char('0')) + mm +
                    QLatin1Char('.') + exerciseYear);
}

QString RunContext::entityFilterFor(const QString &column) const
{
    QString filter = FILTRO_EMPRESA;
    return filter.replace(QStringLiteral("TABEMPRESA.EMPRESA"), column);
}

void RunContext::resetFlags()
{
    Parar = false;
    ARQUIVOEXPORTAR = false;
}

} // namespace zolt::sagres
