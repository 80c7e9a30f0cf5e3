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
QString filtroComBalco(QString filtro)
{
    return filtro.replace(QLatin1String("/*CONTA*/"), QLatin1String("BALCO"));
}

bool isOneOf(const QString &estado, std::initializer_list<const char *> estados)
{
    for (const char *uf : estados) {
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
    if (!FDataAccess)
        throw PCASPError(QStringLiteral("Plano de contas criado sem acesso aos dados."));
    FCunsultaUtilizaPcasp = true;
    const PCASPResultTable cliente =
        FDataAccess->ConsultaSistema(QStringLiteral("select pcasp from cadcli"));
    FPCASPAtivo = firstText(cliente) == QLatin1String("S");
    CarregaEstado();
}

std::unique_ptr<IPCASP> TPCASP::Create(const QString &estado, const QString &exercicio,
                                       std::shared_ptr<IPCASPDataAccess> dataAccess)
{
    return std::make_unique<TPCASP>(estado, exercicio, std::move(dataAccess));
}

bool TPCASP::anteriorA2014(std::initializer_list<const char *> estados) const
{
    return isOneOf(FEstado, estados) && exerciseYear(FExercicio) < 2014;
}

void TPCASP::CarregaEstado()
{
    const PCASPResultTable estado = FDataAccess->ConsultaPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,"
                       "UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ") +
        quotedSql(FEstado));
    // A state without a row reads every flag as empty: its own tables apply.
    const auto padrao = [&estado](const char *coluna) {
        return !estado.isEmpty() && estado.text(0, QLatin1String(coluna)) == QLatin1String("S");
    };
    const QString sp = QStringLiteral("SP");

    // Before 2014 these states kept the default plan's revenue and expense tables.
    const bool tabelasPadrao = anteriorA2014({"RR", "PI", "PB"});
    F_UF_RECEITA = (tabelasPadrao || padrao("UTILIZA_RECEITA_PADRAO")) ? sp : FEstado;
    F_UF_DESPESA = (tabelasPadrao || padrao("UTILIZA_DESPESA_PADRAO")) ? sp : FEstado;

    FUtilizaPlanoPadrao = anteriorA2014({"RR", "PI", "PB", "PE"}) || padrao("UTILIZA_PLANO_PADRAO");
    F_UF_PLANO = FUtilizaPlanoPadrao ? sp : FEstado;
}

bool TPCASP::UtilizaPcasp() const
{
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = CalculaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::CalculaUtilizaPcasp() const
{
    if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo)
        return true;
    const PCASPResultTable inicio = FDataAccess->ConsultaPCASP(
        QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ") + quotedSql(FEstado));
    // Compared as texts: a state without a first year has always used the PCASP.
    return firstText(inicio) <= FExercicio;
}

bool TPCASP::UtilizaEstruturaEstadual() const
{
    return UtilizaPcasp() && isOneOf(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

int TPCASP::NiveisPlano() const
{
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
    return static_cast<int>(ZerosSubdesdobro(ufFromCode(uf)).size());
}

std::unique_ptr<IPCASPDespesaResult> TPCASP::GetDespesa(const QString &catec) const
{
    const QString codigo = TCatec(catec).ToString(ufFromCode(FEstado));
    const PCASPResultTable linhas = FDataAccess->ConsultaPCASP(
        QStringLiteral("select * from TABCATEC where CATEC = ") + quotedSql(codigo) +
        QStringLiteral(" and uf = ") + quotedSql(F_UF_DESPESA) + QStringLiteral(" and ano = ") +
        quotedSql(FExercicio) + QLatin1Char(' '));
    auto result = std::make_unique<TPCASPDespesaResult>();
    if (!linhas.isEmpty()) {
        result->SetFiltroDebito(filtroComBalco(linhas.text(0, QStringLiteral("EMPENHO_DEBITO"))));
        result->SetFiltroCredito(filtroComBalco(linhas.text(0, QStringLiteral("EMPENHO_CREDITO"))));
        result->SetContaDebito(linhas.text(0, QStringLiteral("CONTA_VARIACAO")));
        result->SetContaCredito(linhas.text(0, QStringLiteral("CONTA_COMPETEN")));
    }
    return result;
}

std::unique_ptr<IPCASPReceitaResult> TPCASP::GetReceita(const QString &codre) const
{
    QString codigo = TCodre(codre).ToString(ufFromCode(FEstado));
    codigo.remove(QLatin1Char('.'));
    const PCASPResultTable linhas = FDataAccess->ConsultaPCASP(
        QStringLiteral("select * from tabreceita where codre = ") + quotedSql(codigo) +
        QStringLiteral(" and uf = ") + quotedSql(F_UF_RECEITA) + QStringLiteral(" and ano = ") +
        quotedSql(FExercicio) + QLatin1Char(' '));
    auto result = std::make_unique<TPCASPReceitaResult>();
    if (!linhas.isEmpty()) {
        result->SetFILTRO_BALCO_PATRIM_V(
            filtroComBalco(linhas.text(0, QStringLiteral("FILTRO_VARIACAO"))));
        result->SetFILTRO_BALCO_PATRIM_C(
            filtroComBalco(linhas.text(0, QStringLiteral("FILTRO_COMPETEN"))));
        result->SetCONTA_BALCO_PATRIM_V(linhas.text(0, QStringLiteral("CONTA_VARIACAO")));
        result->SetCONTA_BALCO_PATRIM_C(linhas.text(0, QStringLiteral("CONTA_COMPETEN")));
    }
    return result;
}

QString TPCASP::ContaContrapartida(const QString &conta) const
{
    const QString anoAnterior = QString::number(exerciseYear(FExercicio) - 1);
    const PCASPResultTable grupos = FDataAccess->ConsultaPCASP(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA "
                       "LIKE '2%' AND ANO=") +
        quotedSql(anoAnterior) + QStringLiteral(" AND UF = ") + quotedSql(F_UF_PLANO) +
        QStringLiteral(" ORDER BY GRUPO"));
    const QString contaCol = QStringLiteral("CONTA");
    for (int row = 0; row < grupos.rowCount(); ++row) {
        if (grupos.text(row, contaCol) != conta)
            continue;
        if (grupos.text(row, QStringLiteral("D_C")) != QLatin1String("D"))
            return QString();
        // A debit's counterpart is the next account of the event; the last one is its own.
        return grupos.text(row + 1 < grupos.rowCount() ? row + 1 : row, contaCol);
    }
    return QString();
}

std::optional<QVariant> TPCASP::FragmentoContaCorrente(int tipo, const QString &modo) const
{
    return ContaCorrenteFragments::FragmentoContaCorrente(F_UF_PLANO, FExercicio, tipo, modo);
}

QVariant TPCASP::DadosArquivoAuxiliar(const QString &nome) const
{
    const PCASPResultTable arquivo = FDataAccess->ConsultaPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = ") +
        quotedSql(nome.toUpper()));
    if (arquivo.isEmpty())
        return QVariant();
    return arquivo.value(0, QStringLiteral("dados"));
}

} // namespace zolt::pcasp
