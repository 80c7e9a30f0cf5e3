/*
 * Finds the opening journal bank accounts whose CONTA_TIPO disagrees with the register's CLASSPI.
 * registeredTypes() builds a hash from DESCON, keyed the way the journal stores accounts.
 * analyse() then walks the grouped journal rows, looks each one up and keeps those whose types
 * differ. Each Difference keeps both the compared values and the stored ones, so the correction
 * can match the rows exactly as they were read.
 */
#include "corrections/OpeningBankTypeAnalysis.h"

#include "corrections/CorrectionSql.h"
#include "data/QueryReader.h"
#include "util/DocumentValues.h"
#include "util/TextRoutines.h"

#include <QHash>

namespace zolt::corrections {

namespace {

// Joins the parts with "|"; both sides must build it from the same normalized text for a lookup to
// hit.
QString key(int entity, const QString &banco, const QString &agencia, const QString &conta)
{
    return QString::number(entity) + QLatin1Char('|') + banco + QLatin1Char('|') + agencia +
           QLatin1Char('|') + conta;
}

QHash<QString, QString> registeredTypes(const QSqlDatabase &db)
{
    const data::QueryReader::Result accounts = data::QueryReader::read(
        db,
        QStringLiteral("SELECT DISTINCT EMPRESA, BANCO, AGENCIA, CONTA, CLASSPI FROM DESCON "
                       "WHERE EMPRESA IS NOT NULL ORDER BY EMPRESA, CONTA"),
        QVariantList{});
    QHash<QString, QString> types;
    for (const QList<QVariant> &row : accounts.rows) {
        const QString k = key(row.at(0).toInt(), util::CODIGO_XML(row.at(1).toString(), 3),
                              util::CODIGO_XML(util::AGENCIA_SEM_DIGITO(row.at(2).toString()), 6),
                              util::CODIGO_XML(util::CONTA_COM_DIGITO(row.at(3).toString()), 12));
        // When one key has several types, the first in EMPRESA, CONTA order wins and later rows
        // are ignored.
        if (!types.contains(k))
            types.insert(k, row.at(4).toString().trimmed());
    }
    return types;
}

} // namespace

QList<OpeningBankTypeAnalysis::Difference> OpeningBankTypeAnalysis::analyse(const QSqlDatabase &db)
{
    const QHash<QString, QString> types = registeredTypes(db);
    const data::QueryReader::Result journal = data::QueryReader::read(
        db,
        QStringLiteral("SELECT UG, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, COUNT(*) "
                       "FROM CONDIA_TCE WHERE BANCO IS NOT NULL AND IE = 1 AND UG IS NOT NULL "
                       "AND CONTA_XML IS NOT NULL AND DVCONTA_XML IS NOT NULL "
                       "GROUP BY UG, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO "
                       "ORDER BY UG, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML"),
        QVariantList{});
    QList<Difference> differences;
    for (const QList<QVariant> &row : journal.rows) {
        Difference d;
        d.ug = row.at(0).toInt();
        d.banco = storedText(row.at(1));
        d.agencia = storedText(row.at(2));
        d.contaXml = row.at(3).toString();
        d.dvConta = row.at(4).toString();
        d.conta = storedText(d.contaXml + d.dvConta);
        const auto found = types.constFind(key(d.ug, d.banco, d.agencia, d.conta));
        // A journal account the register lacks is skipped, not reported.
        if (found == types.constEnd())
            continue;
        // The stored value, null included, is kept for the UPDATE's IS NOT DISTINCT FROM match.
        d.contaTipo = row.at(5);
        d.journalType = row.at(5).isNull() ? QStringLiteral("1") : row.at(5).toString().trimmed();
        d.tipo = *found;
        d.rows = row.at(6).toInt();
        // Example: register "2" with journal null gives journalType "1", so it is a difference;
        // register "1" with journal null is none. A blank register type differs from any non-blank
        // journal type.
        if (d.tipo != d.journalType)
            differences.append(d);
    }
    return differences;
}

} // namespace zolt::corrections
