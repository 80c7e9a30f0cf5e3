/*
 * Holds the fixed list of political-agent kinds and turns stored kind codes into names. name does
 * this in C++, and nameSql builds an SQL CASE expression that the query evaluates for each row.
 */
#include "registry/AgentKinds.h"

namespace zolt::registry {

const QList<std::pair<QString, QString>> &AgentKinds::all()
{
    static const QList<std::pair<QString, QString>> kinds = {
        {QStringLiteral("1"), QStringLiteral("PREFEITO")},
        {QStringLiteral("2"), QStringLiteral("VICE-PREFEITO")},
        {QStringLiteral("3"), QStringLiteral("VEREADOR")},
        {QStringLiteral("4"), QStringLiteral("VEREADOR-PRESIDENTE")},
        {QStringLiteral("5"), QStringLiteral("SECRETARIO MUNICIPAL")},
        {QStringLiteral("6"), QStringLiteral("GESTOR DE FUNDO")},
        {QStringLiteral("7"), QStringLiteral("DIRETOR/PRESIDENTE")},
        {QStringLiteral("8"), QStringLiteral("SUPERINTENDENTE")},
    };
    return kinds;
}

QString AgentKinds::name(const QString &kind)
{
    // Trimmed so that a padded stored value such as "3 " still matches. '0' is checked before the
    // list because the list has no entry for it.
    const QString code = kind.trimmed();
    if (code == QLatin1String("0"))
        return QStringLiteral("CONTADOR");
    for (const auto &[value, name] : all()) {
        if (value == code)
            return name;
    }
    return QString();
}

QString AgentKinds::nameSql(const QString &column, bool withAccountant, int lastKind)
{
    QString sql = QStringLiteral("CAST(CASE ") + column;
    if (withAccountant)
        sql += QStringLiteral(" WHEN '0' THEN 'CONTADOR'");
    for (const auto &[value, name] : all()) {
        // The comparison is numeric. With lastKind 5, '1' to '5' stay in the CASE and the later
        // kinds have no WHEN, so the CASE yields NULL for them.
        if (value.toInt() <= lastKind)
            sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(value, name);
    }
    return sql + QStringLiteral(" END AS VARCHAR(30))");
}

} // namespace zolt::registry
