/*
 * Builds the listing of codes still to relate by running each relationship window's own logic with
 * a silent prompter and keeping the rows whose codeState is not Related. The revenue and deduction
 * modes of RevenueRelationship run first, with their pending proposals cancelled so that only
 * stored codes are judged. One RECDIS lookup then fills in the entity of those items, and the
 * economic categories are added last. A court list that cannot be read becomes a text in
 * listProblems, and its codes are then only checked for being empty.
 */
#include "relationships/UnrelatedCodes.h"

#include "data/SqlGateway.h"
#include "relationships/EconomicCategoryRelationship.h"
#include "relationships/RevenueRelationship.h"
#include "shell/ScriptedPrompter.h"

#include <QSqlQuery>

namespace zolt::relationships {

namespace {

// Maps a state that is not Related to the listing's reason text; Related gives an empty string,
// but find skips those rows before it calls this.
QString reasonOf(CodeState state)
{
    switch (state) {
    case CodeState::Empty:
        return UnrelatedCodes::emptyReason();
    case CodeState::NotFound:
        return UnrelatedCodes::notFoundReason();
    case CodeState::Related:
        break;
    }
    return QString();
}

// Explains why a list is unavailable: a missing file names the expected file and the folder, and
// any other state uses the list's own problem text on one line. Trailing dots are stripped so that
// the fixed suffix reads as one sentence with it.
QString listProblem(const CourtCodeList &list, const QString &folder)
{
    const QString what = list.state() == CourtCodeList::State::Missing
                             ? QStringLiteral("Arquivo %1 não encontrado na pasta %2")
                                   .arg(CourtCodeList::fileName(list.kind()), folder)
                             : list.problem().simplified();
    QString reason = what;
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason + QStringLiteral(": só os códigos vazios foram conferidos.");
}

// Gives the field as trimmed text, so a null value yields an empty string.
QString text(const data::DataSet &rows, int row, const char *field)
{
    return rows.value(row, QLatin1String(field)).toString().trimmed();
}

} // namespace

UnrelatedCodes::Result UnrelatedCodes::find(const QSqlDatabase &db,
                                            const QString &courtTablesFolder)
{
    // The windows' own logic decides what is unrelated, so the listing never disagrees with
    // the red cells. Opening them writes nothing; their proposals are simply not saved here.
    shell::ScriptedPrompter quiet;
    Result result;
    for (const auto mode :
         {RevenueRelationship::Mode::Revenues, RevenueRelationship::Mode::Deductions}) {
        RevenueRelationship window(db, quiet, courtTablesFolder, mode);
        window.open();
        window.dataSet().cancelUpdates(); // judge what is stored, not what would be proposed
        const bool revenues = mode == RevenueRelationship::Mode::Revenues;
        // The list problem is recorded only in the revenue pass, so the deductions pass adds no
        // second entry for it.
        if (revenues && !window.courtList().available())
            result.listProblems << listProblem(window.courtList(), courtTablesFolder);
        const data::DataSet &rows = window.dataSet();
        for (int row = 0; row < rows.rowCount(); ++row) {
            const CodeState state = window.codeState(row);
            if (state == CodeState::Related)
                continue;
            Item item;
            item.kind = revenues ? QStringLiteral("RECEITA") : QStringLiteral("DEDUÇÃO");
            // A deduction key joins FICHA and CODRE_REF with a slash, for example "12/3"; the
            // entity lookup below reads back only the part before the slash.
            item.key = revenues ? text(rows, row, "FICHA")
                                : text(rows, row, "FICHA") + QLatin1Char('/') +
                                      text(rows, row, "CODRE_REF");
            item.code = text(rows, row, "CODRE");
            item.name = text(rows, row, "NOMRE");
            item.courtCode = text(rows, row, "COD_TCE");
            item.reason = reasonOf(state);
            result.items << item;
        }
    }
    // The revenue rows do not carry their entity; one lookup gives it to the listing.
    // Without it the listing still stands, only without the entity column.
    try {
        // Reads every FICHA/EMPRESA pair; if a FICHA appears twice, the pair read last wins,
        // because insert replaces the earlier value.
        QSqlQuery entities =
            data::SqlGateway::run(db, QStringLiteral("ler as entidades das receitas"),
                                  QStringLiteral("SELECT FICHA, EMPRESA FROM RECDIS"));
        QHash<QString, QString> byFicha;
        while (entities.next())
            byFicha.insert(entities.value(0).toString(), entities.value(1).toString());
        // Only revenue and deduction items exist at this point, so categories never get an entity.
        // section(…, 0, 0) takes the FICHA of a deduction key and takes a key with no slash whole;
        // a FICHA with no match gives an empty entity.
        for (Item &item : result.items)
            item.entity = byFicha.value(item.key.section(QLatin1Char('/'), 0, 0));
    } catch (const data::SqlError &) {
    }

    // The category window uses the same silent prompter, and its list problem is appended after
    // the revenue one.
    EconomicCategoryRelationship categories(db, quiet, courtTablesFolder);
    categories.open();
    if (!categories.courtList().available())
        result.listProblems << listProblem(categories.courtList(), courtTablesFolder);
    const data::DataSet &rows = categories.dataSet();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const CodeState state = categories.codeState(row);
        if (state == CodeState::Related)
            continue;
        Item item;
        item.kind = QStringLiteral("CATEGORIA");
        item.key = text(rows, row, "CATEC");
        // A category's code is its ELEMENTO and DESDOBRO joined by a slash.
        item.code = text(rows, row, "ELEMENTO") + QLatin1Char('/') + text(rows, row, "DESDOBRO");
        item.name = text(rows, row, "NOME");
        // A stored COD_TCE that the category window counts as empty is listed as an empty court
        // code rather than as its stored text.
        item.courtCode =
            EconomicCategoryRelationship::isEmptyCode(rows.value(row, QStringLiteral("COD_TCE")))
                ? QString()
                : text(rows, row, "COD_TCE");
        item.reason = reasonOf(state);
        result.items << item;
    }
    return result;
}

} // namespace zolt::relationships
