/*
 * Holds the catalogue of deliberate faults that can be injected into a generated demo database.
 * Each fault pairs a name, a check number, a month and a description with a builder of SQL
 * statements that takes the year, and may also name a court table file to delete or a callback
 * that makes its own changes. applyToDatabase checks the requested names, runs the statements of
 * the selected faults in table order inside one transaction, commits once at the end, and returns
 * one summary line per fault. applyToFiles deletes the court files of the named faults, and
 * listing formats the selectable faults for messages.
 */
#include "demo/DemoFaults.h"

#include "demo/DemoError.h"
#include "demo/DemoOpeningFaults.h"
#include "demo/DemoTransaction.h"

#include <QDir>
#include <QFile>

namespace zolt::demo {

namespace {

// The first commitment of the city hall in January on a budget dotation.
QString januaryCommitment(int year)
{
    // Yields the lowest PKEMP among positive commitments of empresa 1 on non-extra fichas dated 2
    // to 31 January. It is used only as a subquery, which finds no row when no such commitment
    // exists.
    return QStringLiteral("SELECT FIRST 1 P.PKEMP FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = "
                          "P.FICHA WHERE D.EMPRESA = 1 AND D.EXTRA = 'N' AND P.VADEM > 0 AND "
                          "P.DATAE BETWEEN '02.01.%1' AND '31.01.%1' ORDER BY P.PKEMP")
        .arg(year);
}

// A January apportionment line of the city hall paid by cheque.
QString januaryApportionment(int year)
{
    // Requiring VALOR > 1 keeps the chosen line above zero after twoCheques subtracts 1. It also
    // skips the copy that twoCheques inserts, whose value is exactly 1.
    return QStringLiteral("SELECT FIRST 1 R.ID FROM RATEIO_PAGAMENTO R INNER JOIN DESPES P ON "
                          "P.PKEMP = R.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE "
                          "D.EMPRESA = 1 AND P.VADEM > 0 AND R.ITEM <> '99999' AND R.CHEQN <> "
                          "'DESCONTO' AND R.VALOR > 1 AND R.DTLAN BETWEEN '01.01.%1' AND "
                          "'31.01.%1' ORDER BY R.ID")
        .arg(year);
}

// The first payable carried into the year (outstanding at the opening).
QString firstPayable(int year)
{
    // Lowest PKEMP among the payables that CALCULA_APAGAR returns for the year's opening date,
    // limited by the dotation's BALCO prefix.
    return QStringLiteral("SELECT FIRST 1 A.PKEMP FROM CALCULA_APAGAR('01.01.%1') A INNER JOIN "
                          "DESDIS D ON D.FICHA = A.FICHA WHERE D.BALCO LIKE '3211%' ORDER BY "
                          "A.PKEMP")
        .arg(year);
}

// Report only: a payable whose unit no longer exists, its opening entries alike.
QStringList extinctUnit(int year)
{
    // Both statements embed the same subquery, so the opening journal rows and the commitment row
    // change for the same payable. The journal rows are matched by unit, document number and
    // document year.
    const QString payable = firstPayable(year);
    return {QStringLiteral("UPDATE CONDIA_TCE C SET C.CODLO = '029900' WHERE C.IE = 1 AND "
                           "C.CODLO IS NOT NULL AND (C.BALCO LIKE '53%' OR C.BALCO LIKE '63%') "
                           "AND EXISTS (SELECT 1 FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = "
                           "P.FICHA WHERE P.PKEMP = (") +
                payable +
                QStringLiteral(") AND D.EMPRESA = C.UG AND P.NEMPG = C.NDOC AND P.ANO_RESTO = "
                               "C.ANO_DOC)"),
            QStringLiteral("UPDATE DESPES SET CODLO_ANT = '029900' WHERE PKEMP = (") + payable +
                QStringLiteral(")")};
}

// Report (and question): a dotation whose budget amount differs from the execution's.
QStringList budgetAmount(int)
{
    // Raises the DESORC dotation of the first empresa 1 ficha with a positive DESDIS dotation by
    // 1000, so the two tables disagree by that amount.
    return {QStringLiteral("UPDATE DESORC SET DOTAC = DOTAC + 1000 WHERE FICHA = (SELECT FIRST 1 "
                           "D.FICHA FROM DESDIS D INNER JOIN DESORC O ON O.FICHA = D.FICHA WHERE "
                           "D.EMPRESA = 1 AND D.DOTAC > 0 ORDER BY D.FICHA)")};
}

QStringList oldStructure(int)
{
    return {QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 7210")};
}

QStringList unitOfTwoEntities(int)
{
    // Adds a ficha numbered MAX(FICHA) + 1 for the lowest entity other than 1. It reuses the unit
    // of the first empresa 1 ficha, so one unit serves two entities.
    return {QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, BALCO, DOTAC) SELECT MAX(FICHA) + 1, "
        "(SELECT FIRST 1 EMPRESA FROM TABEMPRESA WHERE EMPRESA <> 1 ORDER BY EMPRESA), 'N', "
        "(SELECT FIRST 1 CODLO FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' ORDER BY FICHA), "
        "'339030', 0 FROM DESDIS")};
}

QStringList noManagers(int)
{
    return {QStringLiteral("DELETE FROM TCEPI_GESTOR")};
}

QStringList categoryWithoutCode(int)
{
    return {QStringLiteral("UPDATE TABCATEC SET COD_TCE = NULL WHERE CATEC = (SELECT FIRST 1 "
                           "P.CATEC FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE "
                           "D.EXTRA = 'N' AND P.CATEC IS NOT NULL ORDER BY P.PKEMP)")};
}

QStringList twoAuthorizers(int year)
{
    // The added authorizer takes the next code and the lowest agent code, and covers the January
    // commitment's unit for the whole year. It overlaps whoever already holds that unit.
    return {QStringLiteral("INSERT INTO TCEPI_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI, DTFIM) "
                           "SELECT MAX(O.CODIGO) + 1, MIN(O.CODIGO_AG), (SELECT D.CODLO FROM "
                           "DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE P.PKEMP = (") +
            januaryCommitment(year) +
            QStringLiteral(")), '01.01.%1', '31.12.%1' FROM TCEPI_ORDENADOR O").arg(year)};
}

QStringList orderWithoutApportionment(int year)
{
    // COALESCE lets the insert work on an empty ORDPAG, numbering the order 1 there. No
    // RATEIO_PAGAMENTO row refers to it.
    return {QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, COMP, EMPRESA) SELECT "
                           "COALESCE(MAX(ORDPG), 0) + 1, 99999, '20.01.%1', 'S', 1 FROM ORDPAG")
                .arg(year)};
}

QStringList apportionmentDiffers(int year)
{
    return {QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = VALOR + 1 WHERE ID = (") +
            januaryApportionment(year) + QStringLiteral(")")};
}

QStringList twoCheques(int year)
{
    // The insert must run first. It copies the line with VALOR 1 and cheque '999999', then the
    // update takes 1 from the original, so the parcel's total is unchanged. The shared subquery
    // still finds the original because the copy's value is not greater than 1.
    const QString line = januaryApportionment(year);
    return {
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, "
                       "ITEM, VALOR, DESCO, CHEQN, CONTA, EMPRESA) SELECT (SELECT MAX(ID) + 1 "
                       "FROM RATEIO_PAGAMENTO), ORDPG, PKEMP, NEMPG, NUMSUB, DTLAN, ITEM, 1, 0, "
                       "'999999', CONTA, EMPRESA FROM RATEIO_PAGAMENTO WHERE ID = (") +
            line + QStringLiteral(")"),
        QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = VALOR - 1 WHERE ID = (") + line +
            QStringLiteral(")")};
}

QStringList journalUpToJanuary(int year)
{
    // Leaves only rows dated up to 31 January.
    return {QStringLiteral("DELETE FROM CONDIA_TCE WHERE DATAE > '31.01.%1'").arg(year)};
}

QStringList payableOfThisYear(int year)
{
    // Gives the first opening payable a commitment date of 5 January of the year itself.
    return {QStringLiteral("UPDATE DESPES SET DATAE = '05.01.%1' WHERE PKEMP = (").arg(year) +
            firstPayable(year) + QStringLiteral(")")};
}

QStringList entitiesWithoutUnit(int)
{
    return {QStringLiteral("UPDATE TABEMPRESA SET CODLO_TCE = NULL")};
}

QStringList entityWithoutType(int)
{
    return {QStringLiteral("UPDATE TABEMPRESA SET TIPO = NULL WHERE EMPRESA = 1")};
}

QStringList unbalancedSource(int)
{
    // Adds 1000 to the debit of the lowest-sequence IE 2 row on BALCO 5211.
    return {QStringLiteral("UPDATE CONDIA_TCE SET DEBIT = DEBIT + 1000 WHERE BALCO LIKE '5211%' "
                           "AND IE = 2 AND SEQUENCIA = (SELECT MIN(SEQUENCIA) FROM CONDIA_TCE "
                           "WHERE IE = 2 AND BALCO LIKE '5211%')")};
}

QStringList noClosing(int)
{
    return {QStringLiteral("DELETE FROM CONDIA_TCE WHERE IE IN (33, 34)")};
}

QStringList entryWithoutSequence(int year)
{
    // Clears the identifier of the lowest-sequence January row of UG 1 with IE 4 to 31 whose
    // account exists in CONPLA_TCE.
    return {QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL WHERE SEQUENCIA = (SELECT "
                           "MIN(A.SEQUENCIA) FROM CONDIA_TCE A INNER JOIN CONPLA_TCE P ON P.BALCO "
                           "= A.BALCO WHERE A.UG = 1 AND A.IE BETWEEN 4 AND 31 AND A.DATAE "
                           "BETWEEN '01.01.%1' AND '31.01.%1')")
                .arg(year)};
}

QStringList revenueNotRelated(int)
{
    // Points the first non-extra revenue with a RECTAB entry, outside the 9510 prefix, at a code
    // that no table relates to.
    return {QStringLiteral("UPDATE RECDIS SET COD_TCE = '9.9.9.9.99.99' WHERE FICHA = (SELECT "
                           "FIRST 1 R.FICHA FROM RECDIS R INNER JOIN RECTAB T ON T.CODRE = R.CODRE "
                           "WHERE R.EXTRA = 'N' AND R.CODRE NOT LIKE '9510%' ORDER BY R.CODRE)")};
}

QStringList bankAccountType(int)
{
    return {QStringLiteral("UPDATE CONDIA_TCE SET CONTA_TIPO = '9' WHERE IE = 1 AND BANCO IS NOT "
                           "NULL")};
}

QStringList payableUnit(int)
{
    return {QStringLiteral("UPDATE CONDIA_TCE SET CODLO = '019999' WHERE IE = 1 AND CODLO IS NOT "
                           "NULL AND (BALCO LIKE '53%' OR BALCO LIKE '63%')")};
}

QStringList none(int)
{
    // For faults that work through a file removal or a callback and need no statements.
    return {};
}

QStringList openingEntries(QSqlDatabase &db, int year)
{
    // Returns the descriptions from DemoOpeningFaults::apply. These become extra summary lines.
    return DemoOpeningFaults::apply(db, year).descriptions;
}

} // namespace

const QList<DemoFaults::Fault> &DemoFaults::all()
{
    // Only the first two faults are defaults. Two entries share check 29, and only the last one
    // has an apply callback.
    static const QList<Fault> faults = {
        // name, check, month, description, by default, statements, court file removed
        {"unidade-extinta", 11, "01", "resto a pagar de unidade extinta (029900)", true,
         extinctUnit, nullptr},
        {"dotacao-orcamento", 27, "01", "dotação com valor diferente no orçamento", true,
         budgetAmount, nullptr},
        {"versao", 7, "01", "estrutura do banco anterior à versão 7211", false, oldStructure,
         nullptr},
        {"unidade-duplicada", 12, "02",
         "unidade orçamentária em duas entidades (em janeiro: verificação 8)", false,
         unitOfTwoEntities, nullptr},
        {"sem-gestores", 13, "01", "nenhum gestor cadastrado", false, noManagers, nullptr},
        {"sem-tabela-tce", 14, "01", "tabela do TCE TCEPI_SUBELEMDESP_2014.XML ausente", false,
         none, "TCEPI_SUBELEMDESP_2014.XML"},
        {"categoria-sem-tce", 15, "01", "categoria econômica sem código do TCE", false,
         categoryWithoutCode, nullptr},
        {"dois-ordenadores", 16, "01", "dois ordenadores para a mesma unidade em janeiro", false,
         twoAuthorizers, nullptr},
        {"ordem-sem-rateio", 17, "01", "ordem de pagamento de janeiro sem rateio", false,
         orderWithoutApportionment, nullptr},
        {"rateio-diferente", 18, "01", "rateio de janeiro diferente do pago", false,
         apportionmentDiffers, nullptr},
        {"entidade-sem-tipo", 19, "01", "prefeitura sem tipo de entidade", false, entityWithoutType,
         nullptr},
        {"dois-cheques", 20, "01", "dois cheques na mesma parcela em janeiro", false, twoCheques,
         nullptr},
        {"diario-incompleto", 21, "02", "diário só até janeiro", false, journalUpToJanuary,
         nullptr},
        {"resto-do-exercicio", 22, "01", "resto a pagar com data do exercício", false,
         payableOfThisYear, nullptr},
        {"sem-uo-tce", 23, "01", "nenhuma entidade com unidade orçamentária do TCE", false,
         entitiesWithoutUnit, nullptr},
        {"fonte-desequilibrada", 24, "01", "previsão da receita maior que a dotação numa fonte",
         false, unbalancedSource, nullptr},
        {"sem-encerramento", 25, "12", "diário sem os lançamentos de encerramento", false,
         noClosing, nullptr},
        {"lancamento-sem-sequencia", 26, "01", "lançamento de rotina de janeiro sem identificação",
         false, entryWithoutSequence, nullptr},
        {"receita-sem-tce", 28, "01", "receita relacionada a código inexistente no TCE", false,
         revenueNotRelated, nullptr},
        {"tipo-conta", 29, "01", "tipo das contas bancárias da abertura diferente do cadastro",
         false, bankAccountType, nullptr},
        {"unidade-resto", 30, "01", "unidade dos restos a pagar da abertura diferente do empenho",
         false, payableUnit, nullptr},
        {"abertura", 29, "01",
         "lançamentos de abertura a corrigir em \"Utilitários SAGRES\" (tipo da conta bancária, "
         "unidade dos restos a pagar)",
         false, none, nullptr, openingEntries},
    };
    return faults;
}

// Linear, case-sensitive search. The pointer refers into the function-static list, so it stays
// valid after return.
const DemoFaults::Fault *DemoFaults::find(const QString &name)
{
    for (const Fault &fault : all()) {
        if (name == QLatin1String(fault.name))
            return &fault;
    }
    return nullptr;
}

// Throws on the first unknown name and includes the listing of valid names in the message.
void DemoFaults::validate(const QStringList &names)
{
    for (const QString &name : names) {
        if (!find(name))
            throw DemoError(QStringLiteral("Conjunto de falhas desconhecido: %1. Conjuntos:\n%2")
                                .arg(name, listing()));
    }
}

QStringList DemoFaults::applyToDatabase(QSqlDatabase &db, int year, const QStringList &names,
                                        bool defaults)
{
    // Validation runs before the transaction opens, so an unknown name leaves the database
    // untouched.
    validate(names);
    QStringList summary;
    DemoTransaction transaction(db);
    for (const Fault &fault : all()) {
        const QString name = QString::fromLatin1(fault.name);
        // A workspace made for one check carries that check's faults alone.
        if (fault.byDefault ? !defaults || !names.isEmpty() : !names.contains(name))
            continue;
        // Faults built on none return no statements, so only their file or callback part has any
        // effect.
        for (const QString &statement : fault.statements(year))
            transaction.execute(statement);
        if (fault.apply) {
            for (const QString &line : fault.apply(db, year))
                summary << QStringLiteral("falha proposital: ") + line;
        }
        // The suffix tells default faults apart from those chosen with --faults.
        summary << QStringLiteral("falha proposital: %1 (verificação %2%3)")
                       .arg(QString::fromUtf8(fault.description))
                       .arg(fault.check)
                       .arg(fault.byDefault ? QStringLiteral(", relatório")
                                            : QStringLiteral(", --faults ") + name);
    }
    // Commit is reached only after every selected fault has run.
    transaction.commit();
    return summary;
}

// Names are not validated here. Unknown names and faults without a file are skipped, a file
// already gone is not an error, and a failed removal throws.
void DemoFaults::applyToFiles(const QString &courtTablesFolder, const QStringList &names)
{
    for (const QString &name : names) {
        const Fault *fault = find(name);
        if (!fault || !fault->courtFileRemoved)
            continue;
        const QString path =
            QDir(courtTablesFolder).filePath(QLatin1String(fault->courtFileRemoved));
        if (QFile::exists(path) && !QFile::remove(path))
            throw DemoError(QStringLiteral("Não foi possível remover \"%1\".").arg(path));
    }
}

// Lists only the selectable, non-default faults, one indented line each, in table order.
QString DemoFaults::listing()
{
    QStringList lines;
    for (const Fault &fault : all()) {
        if (fault.byDefault)
            continue;
        lines << QStringLiteral("  %1: %2 (verificação %3, mês %4)")
                     .arg(QLatin1String(fault.name), QString::fromUtf8(fault.description))
                     .arg(fault.check)
                     .arg(QLatin1String(fault.month));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace zolt::demo
