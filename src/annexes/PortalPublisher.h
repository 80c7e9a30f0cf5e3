#pragma once

#include "annexes/PublishRight.h"

#include <QSqlDatabase>
#include <QString>

namespace zolt::shell {
class Prompter;
}

namespace zolt::annexes {

// One report to publish on the transparency portal.
struct PublishRequest
{
    QString year;   // EXERCICIO
    int entity = 0; // ENTIDADE
    QString subgroup = QStringLiteral("RELPRESTACAO");
    QString code;    // CODIGOREL, "ANX15"
    QString title;   // RELATORIO
    QString period;  // PERIODO, the month as its list shows it ("03 - Março")
    QString pdfPath; // the PDF file to store
};

// Publishing on the transparency portal: the portal reads table TAB_TRANSP_WEB, one PDF per
// report, entity, year and period.
class PortalPublisher
{
public:
    enum class Outcome { NotAllowed, Declined, Published, Failed };

    static QString questionText()
    {
        return QStringLiteral(
            "Deseja publicar ou republicar esse relatório no Portal da Transparência?");
    }
    static QString questionTitle() { return QStringLiteral("PUBLICAR WEB ?"); }
    static QString failureText() { return QStringLiteral("O seguinte erro ocorreu:"); }

    // PODE_PUBLICAR: the design-time user always may; otherwise the client must publish on the
    // portal (CADCLI.TRANSP_WEB = 'S') and the user hold the right. Any failure: false.
    static bool PODE_PUBLICAR(const QSqlDatabase &db, const PublishRight &right,
                              const QString &user, const QString &designTimeUser);

    // Stores the PDF in one transaction: the row of the same report and period is replaced;
    // a row stored without a period is taken only when there is no row of that period; else a
    // new row. Throws PublishError for a missing file and data::DatabaseError (RowLockedError
    // naming the table for a held row) when the database refuses; nothing is half-written.
    static void PUBLICA_RELATORIO(const QSqlDatabase &db, const PublishRequest &request);

    // SALVA_WEB: asks (No by default) when allowed and publishes on Yes; a failure is shown
    // with the error's text and returned as Failed. The caller goes on in every case.
    static Outcome SALVA_WEB(const QSqlDatabase &db, shell::Prompter &prompter,
                             const PublishRight &right, const QString &user,
                             const QString &designTimeUser, const PublishRequest &request);
};

} // namespace zolt::annexes
