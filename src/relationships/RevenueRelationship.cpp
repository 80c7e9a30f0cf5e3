/*
 * Serves two grids over the budget's revenue records. In Revenues mode they are RECDIS rows joined
 * to RECTAB; in Deductions mode they are RECORC_DEDUCOES rows whose reference starts with 9510.
 * open() reads the entity choices and the court revenue list, and reopen() then loads the
 * consolidated rows; filter() reloads them for one entity. Only COD_TCE and, for revenues, EXP_TCE
 * can change. Edits, picks, automatic classification and the proposals made at each revenue
 * opening stay pending in the DataSet until save() applies them to the update table that reopen()
 * set. codeState(), titleText() and pickerRequest() read the loaded list to check and show codes.
 */
#include "relationships/RevenueRelationship.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/SqlValue.h"
#include "relationships/GridColumn.h"
#include "util/Error.h"
#include "util/TextRoutines.h"

#include <QSqlQuery>

namespace zolt::relationships {

namespace {

const QString kCodTce = QStringLiteral("COD_TCE");
const QString kExpTce = QStringLiteral("EXP_TCE");
const QString kCodre = QStringLiteral("CODRE");
const QString kFicha = QStringLiteral("FICHA");
const QString kNomre = QStringLiteral("NOMRE");
const QString kCodreRef = QStringLiteral("CODRE_REF");

// The entity condition is bound as an integer; nothing typed reaches the statement's text.
QString revenueSql(bool byEntity, bool afterFilter)
{
    // Revenue records starting with 9510 are left out here, while the deduction query keeps only
    // references starting with 9510. A filtered opening orders by BALCO_TCE and the first opening
    // by CODRE. byEntity adds one placeholder for the entity number.
    return QStringLiteral(
               "SELECT RECDIS.COD_TCE, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.EXP_TCE "
               "FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE "
               "WHERE RECDIS.EXTRA = 'N' AND SUBSTRING(RECDIS.CODRE FROM 1 FOR 4) <> '9510'%1 "
               "ORDER BY %2")
        .arg(byEntity ? QStringLiteral(" AND RECDIS.EMPRESA = ?") : QString(),
             afterFilter ? QStringLiteral("RECDIS.BALCO_TCE") : QStringLiteral("RECDIS.CODRE"));
}

QString deductionSql(bool byEntity)
{
    // CODRE comes back as '9' followed by characters 2 to 12 of D.CODRE. The row's own reference
    // stays in CODRE_REF, which rowName() and the picker status use. Only RECTAB entries marked
    // valid are listed.
    return QStringLiteral(
               "SELECT D.COD_TCE, CAST('9' || SUBSTRING(D.CODRE FROM 2 FOR 11) AS VARCHAR(15)) "
               "AS CODRE, D.FICHA, D.CODRE_REF, T.CODRE_ORIGEM, T.NOMRE "
               "FROM RECORC_DEDUCOES D INNER JOIN RECDIS ON RECDIS.FICHA = D.FICHA "
               "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
               "WHERE RECDIS.EXTRA = 'N'%1 AND SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510' "
               "AND T.VALIDO = 'S'")
        .arg(byEntity ? QStringLiteral(" AND RECDIS.EMPRESA = ?") : QString());
}

bool isBlank(const QVariant &value)
{
    // Null, empty and whitespace-only values all count as no code.
    return value.isNull() || value.toString().trimmed().isEmpty();
}

} // namespace

// m_list holds a revenue list of its own until open() loads the court file into it.
RevenueRelationship::RevenueRelationship(const QSqlDatabase &db, shell::Prompter &prompter,
                                         const QString &courtTablesFolder, Mode mode)
    : m_db(db), m_prompter(prompter), m_folder(courtTablesFolder), m_mode(mode),
      m_list(CourtCodeList::Kind::Revenues)
{
}

QString RevenueRelationship::caption() const
{
    return m_mode == Mode::Revenues ? QStringLiteral("Relacionamento da Receita Orçamentária")
                                    : QStringLiteral("Relacionamento das Receitas de Dedução");
}

QString RevenueRelationship::filteredCaption() const
{
    // Only the deduction wording differs from caption().
    return m_mode == Mode::Revenues ? caption()
                                    : QStringLiteral("Relacionamento das Receitas de Deduções");
}

QString RevenueRelationship::heading() const
{
    return m_mode == Mode::Revenues ? QStringLiteral("   Relacionamento da Receita Orçamentária")
                                    : QStringLiteral("   Relacionamento das Receitas de Deduções");
}

QString RevenueRelationship::tabCaption() const
{
    return m_mode == Mode::Revenues ? QStringLiteral("RECEITA ORÇAMENTÁRIA")
                                    : QStringLiteral("RECEITA DE DEDUÇÃO");
}

QList<data::DataSetModel::Column> RevenueRelationship::columns() const
{
    if (m_mode == Mode::Revenues) {
        // The export flag shows as a checkbox stored as "S" or "N". Deduction grids have no such
        // column.
        data::DataSetModel::Column exported = gridColumn(kExpTce, QStringLiteral("TCE"), true);
        exported.checkedValue = QStringLiteral("S");
        exported.uncheckedValue = QStringLiteral("N");
        return {exported, gridColumn(kCodTce, QStringLiteral("PLANO TCE [F2]"), true),
                gridColumn(kCodre, QStringLiteral("COD RECEITA")),
                gridColumn(kFicha, QStringLiteral("FICHA")),
                gridColumn(kNomre, QStringLiteral("NOME RECEITA"))};
    }
    return {gridColumn(kCodTce, QStringLiteral("PLANO TCE [F2]"), true),
            gridColumn(kCodre, QStringLiteral("REFERÊNCIA")),
            gridColumn(kFicha, QStringLiteral("FICHA")),
            gridColumn(kNomre, QStringLiteral("NOME RECEITA"))};
}

void RevenueRelationship::open()
{
    // Entities are read before the rows so that the filter box has its items.
    readEntities();
    m_list = CourtCodeList::load(m_folder, CourtCodeList::Kind::Revenues);
    if (m_list.state() == CourtCodeList::State::Invalid) {
        // A missing list is only mentioned by the picker, as it always was; a damaged one is a
        // surprise the user hears of at once.
        m_prompter.message(m_list.problem(), CourtCodeList::missingTitle(),
                           shell::MessageIcon::Warning);
    }
    // Entity 0, unfiltered: every entity's rows, sorted by CODRE.
    reopen(0, false);
}

void RevenueRelationship::readEntities()
{
    // The first item stands for no entity filter. The rest read "NN - name", with the number
    // zero-padded to two digits, so entity 3 becomes "03 - ...".
    m_entityItems = {QStringLiteral("00 - CONSOLIDADO")};
    QSqlQuery query = data::SqlGateway::run(
        m_db, QStringLiteral("ler as entidades"),
        QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    while (query.next()) {
        m_entityItems << QStringLiteral("%1 - %2")
                             .arg(data::SqlValue::read(query, 0).toInt(), 2, 10, QLatin1Char('0'))
                             .arg(data::SqlValue::read(query, 1).toString().trimmed());
    }
}

bool RevenueRelationship::filter(const QString &entityItem)
{
    // The number comes from the item's first two characters: "03 - ..." gives 3, and "00 -
    // CONSOLIDADO" gives 0, which means no entity condition. A non-numeric prefix also converts to
    // 0, and std::max keeps negative numbers at 0.
    const QString number = entityItem.left(2).trimmed();
    if (number.isEmpty()) {
        m_prompter.message(chooseEntityText(), QStringLiteral("Atenção"),
                           shell::MessageIcon::Warning);
        return false;
    }
    if (m_mode == Mode::Deductions)
        m_list = CourtCodeList::load(m_folder, CourtCodeList::Kind::Revenues);
    reopen(std::max(0, number.toInt()), true);
    return true;
}

void RevenueRelationship::reopen(int entity, bool filtered)
{
    // Entity numbers below 1 open the consolidated rows with no bound parameter.
    const bool byEntity = entity >= 1;
    const QVariantList params = byEntity ? QVariantList{entity} : QVariantList{};
    // The sort key of a previous opening would not survive a column list of its own.
    if (m_rows.isOpen())
        m_rows.setSort({});
    if (m_mode == Mode::Revenues) {
        m_rows.open(m_db, revenueSql(byEntity, filtered), params);
        // Updates go to RECDIS, keyed by FICHA. Deductions go to RECORC_DEDUCOES, keyed by FICHA
        // and CODRE_REF together.
        m_rows.setUpdateTable(QStringLiteral("RECDIS"), {kFicha});
        m_rows.setSort({{kCodre}});
    } else {
        m_rows.open(m_db, deductionSql(byEntity), params);
        m_rows.setUpdateTable(QStringLiteral("RECORC_DEDUCOES"), {kFicha, kCodreRef});
    }
    for (const data::DataField &field : m_rows.fields()) {
        const QString name = field.name.toUpper();
        m_rows.setReadOnly(field.name, name != kCodTce && name != kExpTce);
    }
    // Proposals are counted afresh at each opening, and only revenue rows get them.
    m_proposals = 0;
    if (m_mode == Mode::Revenues)
        propose();
    m_rows.first();
}

std::optional<QString> RevenueRelationship::proposedCode(const QVariant &codTce,
                                                         const QString &codre)
{
    // A blank code is proposed from util::SO_NUMEROS of CODRE, cut to eight characters. A stored
    // code containing a dot is replaced by util::SO_NUMEROS of itself, cut the same way.
    QString code = isBlank(codTce) ? util::SO_NUMEROS(codre).left(8) : codTce.toString();
    if (code.contains(QLatin1Char('.')))
        code = util::SO_NUMEROS(code).left(8);
    // There is no proposal when nothing results or when the stored code would not change. Example:
    // a stored "11120200" has no dot, so it stays as it is and yields nothing.
    if (code.isEmpty() || (!codTce.isNull() && code == codTce.toString()))
        return std::nullopt;
    return code;
}

void RevenueRelationship::propose()
{
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        const auto code =
            proposedCode(m_rows.value(row, kCodTce), m_rows.value(row, kCodre).toString());
        if (!code)
            continue;
        // The proposal is only a pending change; it reaches the table through save().
        m_rows.setValue(row, kCodTce, *code);
        ++m_proposals;
    }
}

QString RevenueRelationship::rowName(const QVariantMap &key) const
{
    // The error's key is matched against each row's original FICHA, and in Deductions mode also
    // its CODRE_REF, so the row can be named by its revenue code or reference.
    const QString ficha = key.value(kFicha).toString();
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (m_rows.originalValue(row, kFicha).toString() != ficha)
            continue;
        if (m_mode == Mode::Deductions &&
            m_rows.originalValue(row, kCodreRef).toString().trimmed() !=
                key.value(kCodreRef).toString().trimmed())
            continue;
        const QString code = m_mode == Mode::Revenues
                                 ? m_rows.value(row, kCodre).toString().trimmed()
                                 : m_rows.value(row, kCodreRef).toString().trimmed();
        return QStringLiteral("Ficha %1 (%2)").arg(ficha, code);
    }
    // A key matching no row is still named by its FICHA. An empty key gives no name, so the error
    // message stands alone.
    return key.isEmpty() ? QString() : QStringLiteral("Ficha %1").arg(ficha);
}

bool RevenueRelationship::save()
{
    try {
        const data::DataSet::ApplyResult result = m_rows.applyUpdates();
        // Every row error is gathered into one message, each line prefixed with its row's name
        // when one is found.
        if (!result.ok()) {
            QStringList lines;
            for (const data::DataSet::ApplyError &error : result.errors) {
                const QString name = rowName(error.key);
                lines << (name.isEmpty() ? error.message
                                         : name + QStringLiteral(": ") + error.message);
            }
            m_prompter.message(problemsPrefix() + QStringLiteral("nada foi gravado.\r\n") +
                                   lines.join(QStringLiteral("\r\n")),
                               QStringLiteral("Erro"), shell::MessageIcon::Error);
            return false;
        }
    } catch (const util::Error &error) {
        m_prompter.message(problemsPrefix() + error.message(), QStringLiteral("Erro"),
                           shell::MessageIcon::Error);
        return false;
    }
    // From here the proposals count as saved.
    m_proposals = 0;
    m_prompter.message(savedText(), QStringLiteral("Atenção"), shell::MessageIcon::Information);
    return true;
}

void RevenueRelationship::classifyAutomatically()
{
    // Only the revenue grid classifies, and only when a list is available to search.
    if (!m_list.available() || m_mode != Mode::Revenues)
        return;
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (!isBlank(m_rows.value(row, kCodTce)))
            continue;
        // Example: a CODRE of "1.1.1.2.02.00" gives the prefix "111202", its first ten characters
        // with the dots removed. The first list revenue starting with that prefix fills the blank
        // code; rows that already have a code are skipped.
        const QString prefix =
            m_rows.value(row, kCodre).toString().left(10).remove(QLatin1Char('.'));
        if (const auto entry = m_list.firstRevenueStartingWith(prefix))
            m_rows.setValue(row, kCodTce, entry->code);
    }
    m_rows.first();
}

void RevenueRelationship::markAll(bool exported)
{
    if (m_mode != Mode::Revenues)
        return;
    // Every row gets the flag, whether or not it has a code. Nothing is written until save().
    const QString value = exported ? QStringLiteral("S") : QStringLiteral("N");
    for (int row = 0; row < m_rows.rowCount(); ++row)
        m_rows.setValue(row, kExpTce, value);
}

bool RevenueRelationship::markAllAndSave(bool exported)
{
    markAll(exported);
    // The save follows the marking at once, so a failed save leaves the marks pending.
    return save();
}

CodeState RevenueRelationship::codeState(int row) const
{
    const QVariant code = m_rows.value(row, kCodTce);
    if (isBlank(code))
        return CodeState::Empty;
    // Without a list, every non-blank code counts as related.
    if (m_list.available() && !m_list.findRevenue(code.toString()))
        return CodeState::NotFound;
    return CodeState::Related;
}

std::optional<QString> RevenueRelationship::titleText(int row) const
{
    // nullopt means there is no list, while an empty string means an out-of-range row or an
    // unknown code, so callers can tell the two apart.
    if (!m_list.available())
        return std::nullopt;
    if (row < 0 || row >= m_rows.rowCount())
        return QString();
    const auto entry = m_list.findRevenue(m_rows.value(row, kCodTce).toString());
    if (!entry)
        return QString();
    // The text is indented by 17 spaces, followed by the code and the description two spaces
    // apart.
    return QString(17, QLatin1Char(' ')) + entry->code + QStringLiteral("  ") + entry->description;
}

CourtListPicker::Request RevenueRelationship::pickerRequest(int row) const
{
    CourtListPicker::Request request;
    const QString nomre = m_rows.value(row, kNomre).toString().trimmed();
    if (m_mode == Mode::Revenues) {
        const QString codre = m_rows.value(row, kCodre).toString().trimmed();
        request.heading = QStringLiteral("Código da Receita Orçamentária");
        // The picker opens filtered by CODRE's first four characters, which the user may edit.
        request.code = codre.left(4);
        request.status = codre + QStringLiteral(" - ") + nomre;
    } else {
        request.heading = QStringLiteral("Códigos das Receitas de Dedução");
        // Deductions fix the code box at "9", so the picker shows only codes starting with 9.
        request.code = QStringLiteral("9");
        request.codeEnabled = false;
        request.status =
            m_rows.value(row, kCodreRef).toString().trimmed() + QStringLiteral(" - ") + nomre;
    }
    return request;
}

void RevenueRelationship::applyPick(int row, const CourtCodeEntry &entry)
{
    m_rows.setCurrentRow(row);
    // The picked revenue code is stored as it is, after the cursor moves to the row.
    m_rows.setValue(row, kCodTce, entry.code);
}

} // namespace zolt::relationships
