/*
 * Answers account-plan questions for one state and exercise by querying the plan database through
 * the injected data-access object. The constructor checks that object, reads the client's PCASP
 * flag and then, in CarregaEstado, resolves which state's revenue, expense and plan tables apply,
 * storing SP or the state itself in F_UF_RECEITA, F_UF_DESPESA and F_UF_PLANO. Later lookups build
 * their SQL from those fields and the exercise, so they depend on the constructor having run
 * CarregaEstado. Whether the state uses the PCASP is worked out on the first request and then
 * cached.
 */
#include "pcasp/TPCASP.h"

#include "pcasp/ContaCorrenteFragments.h"
#include "pcasp/PCASPError.h"
#include "pcasp/PCASPSql.h"
#include "pcasp/TCatec.h"
#include "pcasp/TCodre.h"
#include "pcasp/TPCASPDespesaResult.h"
#include "pcasp/TPCASPReceitaResult.h"

namespace zolt::pcasp {

namespace {

// The filters stored in the plan database name the account column with a marker; the callers'
// queries call it BALCO.
QString withBalcoColumn(QString filter)
{
    // QString::replace changes every occurrence of the marker, not just the first.
    return filter.replace(QLatin1String("/*CONTA*/"), QLatin1String("BALCO"));
}

// Exact, case-sensitive comparison, so "pa" does not match "PA".
bool isOneOf(const QString &estado, std::initializer_list<const char *> states)
{
    for (const char *uf : states) {
        if (estado == QLatin1String(uf))
            return true;
    }
    return false;
}

// First column of the first row as text; empty when there is no row or the value is null.
QString firstText(const PCASPResultTable &table)
{
    if (table.isEmpty())
        return QString();
    const QVariant value = table.value(0, 0);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

TPCASP::TPCASP(const QString &estado, const QString &exercicio,
               std::shared_ptr<IPCASPDataAccess> dataAccess)
    : FDataAccess(std::move(dataAccess)), FExercicio(exercicio), FEstado(estado)
{
    // This check runs before any query, since every query below goes through this pointer.
    if (!FDataAccess)
        throw PCASPError(QStringLiteral("Plano de contas criado sem acesso aos dados."));
    // Marks the PCASP answer as not yet computed, so UtilizaPcasp runs its query on the first call
    // rather than here.
    FCunsultaUtilizaPcasp = true;
    const PCASPResultTable client =
        FDataAccess->ConsultaSistema(QStringLiteral("select pcasp from cadcli"));
    // Anything other than exactly "S", including no row or a null value, leaves the flag false.
    FPCASPAtivo = firstText(client) == QLatin1String("S");
    CarregaEstado();
}

std::unique_ptr<IPCASP> TPCASP::Create(const QString &estado, const QString &exercicio,
                                       std::shared_ptr<IPCASPDataAccess> dataAccess)
{
    return std::make_unique<TPCASP>(estado, exercicio, std::move(dataAccess));
}

bool TPCASP::before2014In(std::initializer_list<const char *> states) const
{
    return isOneOf(FEstado, states) && exerciseYear(FExercicio) < 2014;
}

void TPCASP::CarregaEstado()
{
    const PCASPResultTable stateRow = FDataAccess->ConsultaPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,"
                       "UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ") +
        quotedSql(FEstado));
    // A state without a row reads every flag as empty: its own tables apply.
    const auto flagSet = [&stateRow](const char *column) {
        return !stateRow.isEmpty() && stateRow.text(0, QLatin1String(column)) == QLatin1String("S");
    };
    const QString sp = QStringLiteral("SP");

    // Before 2014 these states kept the default plan's revenue and expense tables.
    const bool defaultTables = before2014In({"RR", "PI", "PB"});
    F_UF_RECEITA = (defaultTables || flagSet("UTILIZA_RECEITA_PADRAO")) ? sp : FEstado;
    F_UF_DESPESA = (defaultTables || flagSet("UTILIZA_DESPESA_PADRAO")) ? sp : FEstado;

    // PE is in this list only: before 2014 it uses SP's plan but keeps its own revenue and expense
    // tables unless their flags are set.
    FUtilizaPlanoPadrao = before2014In({"RR", "PI", "PB", "PE"}) || flagSet("UTILIZA_PLANO_PADRAO");
    F_UF_PLANO = FUtilizaPlanoPadrao ? sp : FEstado;
}

bool TPCASP::UtilizaPcasp() const
{
    // The result is computed once per object and never refreshed, even if the database changes
    // later.
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = CalculaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::CalculaUtilizaPcasp() const
{
    // A shortcut for PA in 2014 with the client's flag on; in every other case PA follows the
    // first-year rule below.
    if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo)
        return true;
    // The text comparison works for four-digit years: a first year of "2016" with exercise "2015"
    // gives false, and a first year of "2014" gives true.
    const PCASPResultTable firstYear = FDataAccess->ConsultaPCASP(
        QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ") + quotedSql(FEstado));
    // Compared as texts: a state without a first year has always used the PCASP.
    return firstText(firstYear) <= FExercicio;
}

bool TPCASP::UtilizaEstruturaEstadual() const
{
    // May trigger the first-year query through UtilizaPcasp, and a listed state that does not use
    // the PCASP yet gets false.
    return UtilizaPcasp() && isOneOf(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

int TPCASP::NiveisPlano() const
{
    // Levels per state: for example, RO gives 10, PR 9, AL 11 and AC 8, while any unlisted code,
    // an empty one included, gives 7.
    if (isOneOf(FEstado, {"RO", "RS"}))
        return 10;
    if (FEstado == QLatin1String("PR"))
        return 9;
    if (isOneOf(FEstado, {"TO", "AL"}))
        return 11;
    if (isOneOf(FEstado, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

int TPCASP::DigitosSubdesdobro(const QString &uf) const
{
    // The digit count is the length of the zero string the state pads a missing sub-detail with.
    return static_cast<int>(ZerosSubdesdobro(ufFromCode(uf)).size());
}

std::unique_ptr<IPCASPDespesaResult> TPCASP::GetDespesa(const QString &catec) const
{
    // The category key always uses FEstado's sub-detail default, even when F_UF_DESPESA points the
    // lookup at SP's table.
    const QString code = TCatec(catec).ToString(ufFromCode(FEstado));
    const PCASPResultTable rows = FDataAccess->ConsultaPCASP(
        QStringLiteral("select * from TABCATEC where CATEC = ") + quotedSql(code) +
        QStringLiteral(" and uf = ") + quotedSql(F_UF_DESPESA) + QStringLiteral(" and ano = ") +
        quotedSql(FExercicio) + QLatin1Char(' '));
    auto result = std::make_unique<TPCASPDespesaResult>();
    // When no row matches, the result comes back with nothing set; when several rows match, only
    // the first is read.
    if (!rows.isEmpty()) {
        result->SetFiltroDebito(withBalcoColumn(rows.text(0, QStringLiteral("EMPENHO_DEBITO"))));
        result->SetFiltroCredito(withBalcoColumn(rows.text(0, QStringLiteral("EMPENHO_CREDITO"))));
        result->SetContaDebito(rows.text(0, QStringLiteral("CONTA_VARIACAO")));
        result->SetContaCredito(rows.text(0, QStringLiteral("CONTA_COMPETEN")));
    }
    return result;
}

std::unique_ptr<IPCASPReceitaResult> TPCASP::GetReceita(const QString &codre) const
{
    // The code is cut to FEstado's revenue-code size but looked up under F_UF_RECEITA, which may
    // be SP.
    QString code = TCodre(codre).ToString(ufFromCode(FEstado));
    code.remove(QLatin1Char('.'));
    const PCASPResultTable rows = FDataAccess->ConsultaPCASP(
        QStringLiteral("select * from tabreceita where codre = ") + quotedSql(code) +
        QStringLiteral(" and uf = ") + quotedSql(F_UF_RECEITA) + QStringLiteral(" and ano = ") +
        quotedSql(FExercicio) + QLatin1Char(' '));
    auto result = std::make_unique<TPCASPReceitaResult>();
    if (!rows.isEmpty()) {
        result->SetFILTRO_BALCO_PATRIM_V(
            withBalcoColumn(rows.text(0, QStringLiteral("FILTRO_VARIACAO"))));
        result->SetFILTRO_BALCO_PATRIM_C(
            withBalcoColumn(rows.text(0, QStringLiteral("FILTRO_COMPETEN"))));
        result->SetCONTA_BALCO_PATRIM_V(rows.text(0, QStringLiteral("CONTA_VARIACAO")));
        result->SetCONTA_BALCO_PATRIM_C(rows.text(0, QStringLiteral("CONTA_COMPETEN")));
    }
    return result;
}

QString TPCASP::ContaContrapartida(const QString &conta) const
{
    // Groups come from the year before the exercise, so exercise 2015 reads ANO 2014.
    const QString previousYear = QString::number(exerciseYear(FExercicio) - 1);
    const PCASPResultTable groups = FDataAccess->ConsultaPCASP(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA "
                       "LIKE '2%' AND ANO=") +
        quotedSql(previousYear) + QStringLiteral(" AND UF = ") + quotedSql(F_UF_PLANO) +
        QStringLiteral(" ORDER BY GRUPO"));
    const QString accountColumn = QStringLiteral("CONTA");
    for (int row = 0; row < groups.rowCount(); ++row) {
        // Only the first row holding this account counts, and an account that is not in the event
        // gives an empty result.
        if (groups.text(row, accountColumn) != conta)
            continue;
        // Example: with rows A (D) then B (C), asking for A returns B and asking for B returns
        // empty. A debit A with no row after it returns A itself.
        if (groups.text(row, QStringLiteral("D_C")) != QLatin1String("D"))
            return QString();
        // A debit's counterpart is the next account of the event; the last one is its own.
        return groups.text(row + 1 < groups.rowCount() ? row + 1 : row, accountColumn);
    }
    return QString();
}

std::optional<QVariant> TPCASP::FragmentoContaCorrente(int tipo, const QString &modo) const
{
    // Passes the plan state, so a state on the default plan receives SP's fragments.
    return ContaCorrenteFragments::FragmentoContaCorrente(F_UF_PLANO, FExercicio, tipo, modo);
}

QVariant TPCASP::DadosArquivoAuxiliar(const QString &nome) const
{
    // The name is upper-cased before the lookup, so callers may pass any case. Only the first
    // row's dados is returned, and no row gives a null QVariant.
    const PCASPResultTable file = FDataAccess->ConsultaPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = ") +
        quotedSql(nome.toUpper()));
    if (file.isEmpty())
        return QVariant();
    return file.value(0, QStringLiteral("dados"));
}

} // namespace zolt::pcasp
