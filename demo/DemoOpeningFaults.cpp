/*
 * Damages the opening entries (IE 1) of a finished demo workspace's journal and one bank register
 * in a single transaction. It records in a DemoOpeningFaults what was changed, so the corrections
 * can be checked against it. run() and scalar() wrap prepared queries with positional binds and
 * turn any failure into data::DatabaseError. addMissingCommitment() appends opening entries after
 * the journal's current highest sequence numbers.
 */
#include "demo/DemoOpeningFaults.h"

#include "data/DatabaseError.h"
#include "data/TransactionGuard.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace zolt::demo {

namespace {

// Binds are added in list order and must match the ? placeholders one to one.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw data::DatabaseError(query.lastError().text());
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        throw data::DatabaseError(sql + QStringLiteral(": ") + query.lastError().text());
    return query;
}

QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery query = run(db, sql, binds);
    // Reads the first column of the first row. With no row it returns an invalid QVariant, whose
    // toString() and toInt() give an empty text and 0.
    return query.next() ? query.value(0) : QVariant();
}

// Opening entries of a commitment the execution does not have: 531 against 631 on the opening
// day and, when reversed, the same amounts back as entries of kind 16.
void addMissingCommitment(const QSqlDatabase &db, int year, const QString &number,
                          const QString &unit, bool reversed)
{
    // New lines continue after the highest numbers already in the journal; COALESCE makes an empty
    // journal start from 0.
    int sequencia =
        scalar(db, QStringLiteral("SELECT COALESCE(MAX(SEQUENCIA), 0) FROM CONDIA_TCE")).toInt();
    int seqSagres =
        scalar(db, QStringLiteral("SELECT COALESCE(MAX(SEQ_SAGRES), 0) FROM CONDIA_TCE")).toInt();
    const QString amount = QStringLiteral("1234.56");
    struct Line
    {
        int ie;
        const char *balco;
        bool debit;
    };
    QList<Line> lines{{1, "531100000", true}, {1, "631100000", false}};
    if (reversed)
        lines << Line{16, "631100000", true} << Line{16, "531100000", false};
    // Lines come in debit/credit pairs, and a new SEQ_SAGRES starts at each even index, so both
    // lines of a pair form one entry. When reversed there are four lines: SEQ_SAGRES s+1 holds the
    // 531 debit and 631 credit of kind 1, and s+2 holds the 631 debit and 531 credit of kind 16,
    // with SEQUENCIA n+1 to n+4, so the two entries cancel.
    for (int i = 0; i < lines.size(); ++i) {
        if (i % 2 == 0)
            ++seqSagres;
        const Line &line = lines.at(i);
        // The amount goes as text cast to NUMERIC(15,2) on its own side of the line, with "0" on
        // the other side; the document year and reference date belong to the previous year.
        run(db,
            QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, SEQ_SAGRES, DATAE, BALCO, CREDI, "
                           "DEBIT, IE, ESTORNO, EVENTO, CODLO, UG, DISCRI, FONGRUPO, UO, NDOC, "
                           "ANO_DOC, NDOC_TIPO, DTREF) VALUES (?, ?, ?, ?, CAST(? AS "
                           "NUMERIC(15,2)), CAST(? AS NUMERIC(15,2)), ?, 'N', 'ABERTURA RP', ?, "
                           "1, ?, '100', ?, ?, ?, '1', ?)"),
            {++sequencia, seqSagres, QDate(year, 1, 1), QString::fromLatin1(line.balco),
             line.debit ? QStringLiteral("0") : amount, line.debit ? amount : QStringLiteral("0"),
             line.ie, unit,
             QStringLiteral("ABERTURA - RESTOS A PAGAR NÃO PROCESSADOS, EMPENHO ") + number, unit,
             number, year - 1, QDate(year - 1, 12, 31)});
    }
}

} // namespace

DemoOpeningFaults DemoOpeningFaults::apply(const QSqlDatabase &db, int year)
{
    DemoOpeningFaults faults;
    data::TransactionGuard transaction(db);

    faults.changedClassAccount = QStringLiteral("62001-8");
    run(db, QStringLiteral("UPDATE DESCON SET CLASSPI = '3' WHERE CONTA = ?"),
        {faults.changedClassAccount});
    faults.descriptions << QStringLiteral("conta bancária 62001-8 com classe alterada no cadastro "
                                          "após a abertura (tipo 2 no diário, 3 no cadastro)");

    faults.nullTypeAccount = QStringLiteral("62450-1");
    // Only opening rows whose CHAVE is "CONTA=" followed by the account lose their type.
    run(db, QStringLiteral("UPDATE CONDIA_TCE SET CONTA_TIPO = NULL WHERE IE = 1 AND CHAVE = ?"),
        {QStringLiteral("CONTA=") + faults.nullTypeAccount});
    faults.descriptions << QStringLiteral("abertura da conta bancária 62450-1 sem tipo de conta "
                                          "(conta de tipo 2 no cadastro)");

    // Takes the first opening line on a 63 account that has a unit and a document, ordered by
    // document number then sequence, as the commitment to move.
    QSqlQuery payable = run(db, QStringLiteral("SELECT FIRST 1 UG, NDOC, ANO_DOC, CODLO FROM "
                                               "CONDIA_TCE WHERE IE = 1 AND BALCO LIKE '63%' AND "
                                               "CODLO IS NOT NULL AND NDOC IS NOT NULL "
                                               "ORDER BY NDOC, SEQUENCIA"));
    // Without such a line this fault is skipped: the unit fields stay empty and no description is
    // added.
    if (payable.next()) {
        const int ug = payable.value(0).toInt();
        faults.unitCommitment = payable.value(1).toString();
        faults.unitWas = payable.value(3).toString();
        // The new unit is the lowest other code in TABUNIDADE, so the journal and the execution
        // disagree.
        faults.unitNow =
            scalar(db,
                   QStringLiteral("SELECT FIRST 1 CODLO FROM TABUNIDADE WHERE CODLO <> ? "
                                  "ORDER BY CODLO"),
                   {faults.unitWas})
                .toString();
        // Moves every opening line of that commitment (same UG, NDOC and ANO_DOC), setting both
        // CODLO and UO.
        run(db,
            QStringLiteral("UPDATE CONDIA_TCE SET CODLO = ?, UO = ? WHERE IE = 1 AND UG = ? AND "
                           "NDOC = ? AND ANO_DOC = ?"),
            {faults.unitNow, faults.unitNow, ug, faults.unitCommitment, payable.value(2)});
        faults.descriptions << QStringLiteral("restos a pagar do empenho %1 com unidade %2 na "
                                              "abertura do diário e %3 na execução")
                                   .arg(faults.unitCommitment, faults.unitNow, faults.unitWas);
    }

    // Both added commitments use the unit of entity 1's first expense ficha.
    const QString unit =
        scalar(db, QStringLiteral("SELECT FIRST 1 CODLO FROM DESDIS WHERE EMPRESA = 1 AND "
                                  "CODLO IS NOT NULL ORDER BY FICHA"))
            .toString();
    faults.zeroCommitment = QStringLiteral("990001");
    addMissingCommitment(db, year, faults.zeroCommitment, unit, true);
    faults.openCommitment = QStringLiteral("990002");
    addMissingCommitment(db, year, faults.openCommitment, unit, false);
    faults.descriptions << QStringLiteral("empenho de restos 990001 na abertura do diário e não na "
                                          "execução, com saldo zerado (pode ser excluído)")
                        << QStringLiteral("empenho de restos 990002 na abertura do diário e não na "
                                          "execução, com saldo em aberto");
    transaction.commit();
    return faults;
}

} // namespace zolt::demo
