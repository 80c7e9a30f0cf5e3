/*
 * Keeps the court category code of each economic category that the year's commitments use, reading
 * the rows from TABCATEC joined with the commitment tables. open() loads the court's sub-element
 * list and the rows. The calculated NDESDO_TCE column and codeState() both look up the code's last
 * three characters under the row's element. A code comes in either typed into the grid, where the
 * valuesChanged hook checks it, or from the picker through applyPick(), which suspends that check
 * with m_picking. save() writes every row in one transaction and then reopens;
 * rowsDisagreeingWithTheirPair() decides whether each row's update is shared with same-element
 * rows or limited to its own CATEC.
 */
#include "relationships/EconomicCategoryRelationship.h"

#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "data/TransactionGuard.h"
#include "relationships/GridColumn.h"
#include "util/TextRoutines.h"

#include <QMap>
#include <QSqlQuery>
#include <algorithm>

namespace zolt::relationships {

namespace {

const QString kCatec = QStringLiteral("CATEC");
const QString kElemento = QStringLiteral("ELEMENTO");
const QString kDesdobro = QStringLiteral("DESDOBRO");
const QString kNome = QStringLiteral("NOME");
const QString kCodTce = QStringLiteral("COD_TCE");
const QString kDescription = QStringLiteral("NDESDO_TCE");

// Categories of the budget's commitments, and those that commitments name as their previous
// plan's category (carried-over payables included).
const QString kSql = QStringLiteral(
    "SELECT DISTINCT T.CATEC, T.ELEMENTO, T.DESDOBRO, T.NOME, T.COD_TCE FROM TABCATEC T "
    "INNER JOIN DESPES P ON P.CATEC = T.CATEC INNER JOIN DESDIS D ON D.FICHA = P.FICHA "
    "WHERE D.EXTRA = 'N' "
    "UNION "
    "SELECT DISTINCT T.CATEC, T.ELEMENTO, T.DESDOBRO, T.NOME, T.COD_TCE FROM TABCATEC T "
    "INNER JOIN DESPES P ON P.CATEC_ANT = T.CATEC INNER JOIN DESDIS D ON D.FICHA = P.FICHA "
    "ORDER BY 1, 2");

// The row with a code is written also when its element or breakdown is missing, which an
// equality alone would never match.
const QString kUpdate = QStringLiteral(
    "UPDATE TABCATEC SET COD_TCE = ? WHERE (ELEMENTO = ? AND DESDOBRO = ?) OR CATEC = ?");
// Used for rows whose pair disagrees, so that only that row's own category is written.
const QString kUpdateOwn = QStringLiteral("UPDATE TABCATEC SET COD_TCE = ? WHERE CATEC = ?");

// Carries the failing category's number out of writeRows(); save() catches it through its
// util::Error base.
class RowFailure : public util::Error
{
public:
    using Error::Error;
};

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

} // namespace

// m_list holds a sub-element list of its own until open() loads the court file into it.
EconomicCategoryRelationship::EconomicCategoryRelationship(const QSqlDatabase &db,
                                                           shell::Prompter &prompter,
                                                           const QString &courtTablesFolder)
    : m_db(db), m_prompter(prompter), m_folder(courtTablesFolder),
      m_list(CourtCodeList::Kind::SubElements)
{
    data::DataField field;
    field.name = kDescription;
    field.caption = QStringLiteral("Descrição da Categoria TCE");
    field.size = 256;
    // The description column is computed for each record from COD_TCE, so it follows every code
    // change without being stored.
    m_rows.addCalculatedField(
        field, [this](const data::DataSet::Record &record) { return description(record); });
    // A code typed in the grid is looked up once the dataset holds it; a picked one is found.
    QObject::connect(&m_rows, &data::DataSet::valuesChanged, &m_rows,
                     [this](int row, const QList<int> &fields) {
                         // Only changes that touch COD_TCE are checked, and none while applyPick()
                         // runs, since its code comes from the list itself.
                         if (!m_picking && fields.contains(m_rows.fieldIndex(kCodTce)))
                             checkTypedCode(row);
                     });
}

bool EconomicCategoryRelationship::isEmptyCode(const QVariant &code)
{
    return util::SO_NUMEROS(code.toString()).isEmpty();
}

QList<data::DataSetModel::Column> EconomicCategoryRelationship::columns() const
{
    return {gridColumn(kCatec, QStringLiteral("Categoria ZOLT")),
            gridColumn(kElemento, QStringLiteral("Elem.")),
            gridColumn(kDesdobro, QStringLiteral("Desd.")),
            gridColumn(kNome, QStringLiteral("Descrição da Categoria ZOLT")),
            gridColumn(kCodTce, QStringLiteral("Categoria TCE"), true),
            gridColumn(kDescription, QStringLiteral("Descrição da Categoria TCE"))};
}

void EconomicCategoryRelationship::open()
{
    m_list = CourtCodeList::load(m_folder, CourtCodeList::Kind::SubElements);
    // Only an Invalid list is reported here. While the list is not available, checkTypedCode() and
    // codeState() skip the lookup.
    if (m_list.state() == CourtCodeList::State::Invalid)
        m_prompter.message(m_list.problem(), CourtCodeList::missingTitle(),
                           shell::MessageIcon::Warning);
    m_rows.open(m_db, kSql);
    // Every stored column is read-only except COD_TCE; calculated fields are left as they are.
    for (const data::DataField &field : m_rows.fields()) {
        if (!field.calculated)
            m_rows.setReadOnly(field.name, field.name.toUpper() != kCodTce);
    }
    m_rows.first();
}

QVariant EconomicCategoryRelationship::description(const data::DataSet::Record &record) const
{
    const QVariant code = record.value(kCodTce);
    if (isEmptyCode(code))
        return QVariant();
    // Characters 10 to 12 of a masked code are its sub-element: "3.3.90.30.001" gives "001". When
    // nothing matches, the description stays blank.
    const auto entry =
        m_list.findSubElement(trimmed(record.value(kElemento)), code.toString().mid(10, 3));
    return entry ? QVariant(entry->description) : QVariant();
}

void EconomicCategoryRelationship::setCode(int row, const QString &code)
{
    // The write goes through the dataset, so the valuesChanged hook reports a code that the list
    // lacks while the code is still kept.
    m_rows.setCurrentRow(row);
    m_rows.setValue(row, kCodTce, code);
}

void EconomicCategoryRelationship::checkTypedCode(int row)
{
    const QVariant code = m_rows.value(row, kCodTce);
    // There is nothing to check without a list or with an empty code. An unknown code only
    // triggers a warning and stays in the row.
    if (!m_list.available() || isEmptyCode(code))
        return;
    if (!m_list.findSubElement(trimmed(m_rows.value(row, kElemento)), code.toString().mid(10, 3)))
        m_prompter.message(notFoundText(), QStringLiteral("Atenção"), shell::MessageIcon::Warning);
}

void EconomicCategoryRelationship::clearCode(int row)
{
    m_rows.setCurrentRow(row);
    m_rows.setValue(row, kCodTce, QVariant());
}

CodeState EconomicCategoryRelationship::codeState(int row) const
{
    const QVariant code = m_rows.value(row, kCodTce);
    if (isEmptyCode(code))
        return CodeState::Empty;
    // With no list available, every non-empty code counts as related.
    if (m_list.available() &&
        !m_list.findSubElement(trimmed(m_rows.value(row, kElemento)), code.toString().mid(10, 3)))
        return CodeState::NotFound;
    return CodeState::Related;
}

CourtListPicker::Request EconomicCategoryRelationship::pickerRequest(int row) const
{
    CourtListPicker::Request request;
    request.heading = QStringLiteral(" Relação de Categorias Econômicas");
    request.element = trimmed(m_rows.value(row, kElemento));
    request.desdobro = trimmed(m_rows.value(row, kDesdobro));
    // Example status: "<CATEC> - ELEMENTO (30)  <NOME>", with the element taken trimmed.
    request.status = trimmed(m_rows.value(row, kCatec)) + QStringLiteral(" - ELEMENTO (") +
                     request.element + QStringLiteral(")  ") + trimmed(m_rows.value(row, kNome));
    return request;
}

void EconomicCategoryRelationship::applyPick(int row, const CourtCodeEntry &entry)
{
    // m_picking is set only around this write, so the valuesChanged hook skips the lookup for a
    // code that came from the list.
    m_picking = true;
    m_rows.setCurrentRow(row);
    // The stored code is the row's CATEC cut to ten characters, followed by the picked
    // sub-element. A CATEC starting "3.3.90.30." and a pick of "001" give "3.3.90.30.001".
    m_rows.setValue(row, kCodTce, m_rows.value(row, kCatec).toString().left(10) + entry.code);
    m_picking = false;
}

QList<int> EconomicCategoryRelationship::rowsDisagreeingWithTheirPair() const
{
    // Rows are grouped by trimmed element and breakdown. The QMap walks the groups in key order,
    // not grid order.
    QMap<QString, QList<int>> pairs; // "element;breakdown" -> rows in grid order
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        pairs[trimmed(m_rows.value(row, kElemento)) + QLatin1Char(';') +
              trimmed(m_rows.value(row, kDesdobro))]
            .append(row);
    }
    QList<int> disagreeing;
    for (const QList<int> &rows : std::as_const(pairs)) {
        QStringList codes;
        for (const int row : rows) {
            const QVariant code = m_rows.value(row, kCodTce);
            // Empty codes of any spelling compare as one value. Example: rows 2 and 5 under
            // "30;01", holding "3.3.90.30.001" and nothing, give two distinct codes, so both rows
            // are listed.
            const QString text = isEmptyCode(code) ? QString() : code.toString().trimmed();
            if (!codes.contains(text))
                codes << text;
        }
        if (codes.size() > 1)
            disagreeing << rows;
    }
    // Sorting restores grid order across the groups.
    std::sort(disagreeing.begin(), disagreeing.end());
    return disagreeing;
}

bool EconomicCategoryRelationship::save()
{
    // An empty grid saves nothing and shows no message.
    if (m_rows.isEmpty())
        return false;
    try {
        writeRows();
    } catch (const util::Error &error) {
        m_prompter.message(QStringLiteral("Não foi possível salvar as categorias econômicas; "
                                          "nada foi gravado.\r\n") +
                               error.message(),
                           QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    m_prompter.message(savedText(), QStringLiteral("Atenção"), shell::MessageIcon::Information);
    // Reopening reloads the list and shows the rows as they are now stored.
    open();
    return true;
}

void EconomicCategoryRelationship::writeRows()
{
    // Computed from the current grid values before the transaction starts.
    const QList<int> ownKey = rowsDisagreeingWithTheirPair();
    data::TransactionGuard guard(m_db);
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        const QVariant code = m_rows.value(row, kCodTce);
        // An empty code is written as a null string value and not as its masked blank.
        const QVariant value = isEmptyCode(code) ? QVariant(QMetaType(QMetaType::QString))
                                                 : QVariant(code.toString().trimmed());
        const QString catec = trimmed(m_rows.value(row, kCatec));
        try {
            // A disagreeing row updates only its own CATEC. Otherwise the shared update also
            // reaches every TABCATEC row of the same element and breakdown, plus this CATEC
            // itself.
            if (ownKey.contains(row))
                data::SqlGateway::run(m_db, QStringLiteral("gravar a categoria econômica"),
                                      kUpdateOwn, QVariantList{value, m_rows.value(row, kCatec)});
            else
                data::SqlGateway::run(m_db, QStringLiteral("gravar a categoria econômica"), kUpdate,
                                      QVariantList{value, m_rows.value(row, kElemento),
                                                   m_rows.value(row, kDesdobro),
                                                   m_rows.value(row, kCatec)});
        } catch (const data::SqlError &error) {
            // The engine's text is prefixed with the category so the user knows which row failed.
            // Leaving here skips the commit() below.
            throw RowFailure(QStringLiteral("Categoria %1: %2").arg(catec, error.engineText()));
        }
    }
    // Reached only after every row's update has run without error.
    guard.commit();
}

} // namespace zolt::relationships
