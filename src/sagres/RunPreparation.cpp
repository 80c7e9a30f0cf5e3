/*
 * Prepares a run from the suite database and the disk. It stamps 1 January on five register tables
 * in one lock-timeout transaction, reads the numbering kind and default bank-account type, then
 * builds and creates the month folder, removing leftover temporary files.
 */
#include "sagres/RunPreparation.h"

#include "data/LockTimeoutTransaction.h"
#include "sagres/GenerationError.h"
#include "sagres/SagresLog.h"
#include "sagres/SuiteLookup.h"
#include "shell/config/NativePath.h"
#include "util/AtomicFileWriter.h"

#include <QDate>
#include <QDir>

namespace zolt::sagres {

void RunPreparation::stampJanuary(const SuiteLookup &lookup, const QString &exerciseYear,
                                  int lockTimeoutSeconds)
{
    const QDate first(exerciseYear.toInt(), 1, 1);
    data::LockTimeoutTransaction transaction(lookup.database(), lockTimeoutSeconds);
    for (const char *table : {"DESDIS", "DESCON", "TABPROJATIV", "TABPROGRAMA", "TABUNIDADE"}) {
        const QString name = QLatin1String(table);
        // Every row of the table gets 1 January; the name goes along so that a lock error can name
        // this table.
        transaction.execute(name, QStringLiteral("UPDATE %1 SET DT_INSERIR = ?").arg(name),
                            {first});
    }
    // Nothing is kept before commit; a throw from any table leaves them all unstamped.
    transaction.commit();
}

QString RunPreparation::numberingKind(const SuiteLookup &lookup)
{
    const QString kind =
        lookup
            .scalar(QStringLiteral("SELECT COALESCE(FORMATO_EMP, 'P') AS \"FORMATO_EMP\" FROM "
                                   "CADCLI"))
            .toString()
            .trimmed();
    // COALESCE covers a NULL column; a blank value also falls back to "P".
    return kind.isEmpty() ? QStringLiteral("P") : kind;
}

QString RunPreparation::defaultBankAccountType(const SuiteLookup &lookup,
                                               const QString &exerciseYear, const QString &entity)
{
    // From 2015 on the type is "0" without a query: "2015" gives "0", while "2014" goes on to read
    // DESCON.
    if (exerciseYear.toInt() > 2014)
        return QStringLiteral("0");
    // An entity text that is not an entity code gives an empty type and no query.
    if (!SuiteLookup::isEntityCode(entity))
        return QString();
    return lookup
        .scalar(QStringLiteral("SELECT FIRST 1 DESCON.CLASSPI FROM DESCON WHERE DESCON.EMPRESA = ? "
                               "AND DESCON.BALCO LIKE '3111%'"),
                {entity.trimmed().toInt()})
        .toString()
        .trimmed();
}

// The base folder may be typed without its final separator; the month folder then still lies
// inside it ("C:\SAGRES" gives "C:\SAGRES\1\", not "C:\SAGRES1\").
QString RunPreparation::monthFolder(const QString &basePath, const QString &month)
{
    QString base = config::nativePath(basePath.trimmed());
    if (!base.endsWith(QLatin1Char('/')) && !base.endsWith(QDir::separator()))
        base += QDir::separator();
    // toInt() drops leading zeros: month "03" gives the folder "3".
    return base + QString::number(month.toInt()) + QDir::separator();
}

void RunPreparation::createFolder(const QString &folder)
{
    // mkpath() also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(folder)) {
        throw GenerationError(QStringLiteral("Não é possível criar o diretório: %1")
                                  .arg(QDir::toNativeSeparators(folder)));
    }
    // A run that was killed (or lost its machine) left its half-written documents and reports
    // beside the delivery; they would stay there for ever.
    for (const QString &name : util::AtomicFileWriter::removeLeftovers(folder))
        qCInfo(lcSagres) << "removed" << name << "left in" << folder << "by an interrupted run";
}

} // namespace zolt::sagres
