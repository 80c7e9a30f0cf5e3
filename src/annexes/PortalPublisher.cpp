/*
 * Publishes a report's PDF in the portal table TAB_TRANSP_WEB. SALVA_WEB() runs the whole flow.
 * PODE_PUBLICAR() checks the design-time user, the CADCLI flag and the PublishRight. The Prompter
 * then asks for confirmation. PUBLICA_RELATORIO() reads the file and writes one row inside a
 * transaction, with existingRow() choosing between UPDATE and INSERT.
 */
#include "annexes/PortalPublisher.h"

#include "annexes/AnnexError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "data/TransactionGuard.h"
#include "shell/Prompter.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace zolt::annexes {

namespace {
Q_LOGGING_CATEGORY(lcPortal, "zolt.annexes")

QByteArray pdfBytes(const QString &path)
{
    // The whole file is read before any database work, so a missing or unreadable file throws
    // AnnexError before a transaction is opened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AnnexError(QStringLiteral("O arquivo \"%1\" não foi encontrado ou não pode ser "
                                        "lido: nada foi publicado no Portal da Transparência.")
                             .arg(QDir::toNativeSeparators(path)));
    return file.readAll();
}

// The row to replace: the one of the same period, else one stored without a period.
QVariant existingRow(const QSqlDatabase &db, const PublishRequest &request)
{
    // Only rows of this period or with a null period match, and ORDER BY CODIGO makes the lowest
    // code come first.
    QSqlQuery query = data::SqlGateway::run(
        db, QStringLiteral("procurar o relatório publicado"),
        QStringLiteral("SELECT CODIGO, PERIODO FROM TAB_TRANSP_WEB WHERE EXERCICIO = ? "
                       "AND ENTIDADE = ? AND GRUPO = 'PRESTACAO' AND SUBGRUPO = ? "
                       "AND CODIGOREL = ? AND (PERIODO = ? OR PERIODO IS NULL) "
                       "ORDER BY CODIGO"),
        {request.year, request.entity, request.subgroup, request.code, request.period});
    QVariant withoutPeriod;
    // The first row with a period is returned at once. A null-period row is only remembered, the
    // lowest-coded one, in case no row of the period follows. No match leaves the result null,
    // which makes the caller insert.
    while (query.next()) {
        if (!data::SqlValue::read(query, 1).isNull())
            return data::SqlValue::read(query, 0);
        if (withoutPeriod.isNull())
            withoutPeriod = data::SqlValue::read(query, 0);
    }
    return withoutPeriod;
}
} // namespace

bool PortalPublisher::PODE_PUBLICAR(const QSqlDatabase &db, const PublishRight &right,
                                    const QString &user, const QString &designTimeUser)
{
    // An empty designTimeUser never matches, so every user then goes through the database check.
    if (!designTimeUser.isEmpty() && user == designTimeUser)
        return true;
    try {
        const QString flag =
            data::SqlGateway::scalar(db, QStringLiteral("ler o cadastro do cliente"),
                                     QStringLiteral("SELECT FIRST 1 TRANSP_WEB "
                                                    "FROM CADCLI"))
                .toString()
                .trimmed();
        // The flag is compared trimmed and upper-cased, so " s" also allows; heldBy() is only
        // asked when the flag passes, since && stops there.
        return flag.toUpper() == QLatin1String("S") && right.heldBy(db, user);
    } catch (const std::exception &error) {
        qCWarning(lcPortal) << "permissão de publicação não verificada:" << error.what();
        return false;
    }
}

void PortalPublisher::PUBLICA_RELATORIO(const QSqlDatabase &db, const PublishRequest &request)
{
    const QByteArray pdf = pdfBytes(request.pdfPath);
    // The guard opens after the file is read; the lookup and the write share it, and an exception
    // from either leaves the function before commit().
    data::TransactionGuard transaction(db);
    const QVariant row = existingRow(db, request);
    // With no matching row, a new one is inserted with CODIGO 0 and the fixed group PRESTACAO.
    if (row.isNull()) {
        data::SqlGateway::run(
            db, QStringLiteral("publicar o relatório"),
            QStringLiteral("INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO, ENTIDADE, GRUPO, "
                           "SUBGRUPO, CODIGOREL, RELATORIO, PERIODO, PDF) "
                           "VALUES (0, ?, ?, 'PRESTACAO', ?, ?, ?, ?, ?)"),
            {request.year, request.entity, request.subgroup, request.code, request.title,
             request.period, pdf});
    } else {
        // The update also writes the request's period, so a row found with a null period takes
        // this period from then on.
        data::SqlGateway::run(db, QStringLiteral("publicar o relatório"),
                              QStringLiteral("UPDATE TAB_TRANSP_WEB SET RELATORIO = ?, "
                                             "PERIODO = ?, PDF = ? WHERE CODIGO = ?"),
                              {request.title, request.period, pdf, row});
    }
    transaction.commit();
}

PortalPublisher::Outcome PortalPublisher::SALVA_WEB(const QSqlDatabase &db,
                                                    shell::Prompter &prompter,
                                                    const PublishRight &right, const QString &user,
                                                    const QString &designTimeUser,
                                                    const PublishRequest &request)
{
    // NotAllowed returns before any question, so a user without permission is never asked.
    if (!PODE_PUBLICAR(db, right, user, designTimeUser))
        return Outcome::NotAllowed;
    // A No answer returns Declined without reading the file or touching the database.
    if (!prompter.ask(questionText(), questionTitle(), shell::MessageIcon::Question))
        return Outcome::Declined;
    try {
        PUBLICA_RELATORIO(db, request);
    } catch (const util::Error &error) {
        prompter.message(failureText() + QLatin1Char('\n') + error.message(),
                         QStringLiteral("Erro"), shell::MessageIcon::Error);
        return Outcome::Failed;
    }
    return Outcome::Published;
}

} // namespace zolt::annexes
