/*
 * Turns the PermissaoPublicar setting into a Rule and answers heldBy() from it. Never and Always
 * decide alone, and Adapter asks the PermissionReader given at construction. fromSettings() builds
 * the object from the settings file.
 */
#include "annexes/PublishRight.h"

#include "shell/config/ImplementationSettings.h"
#include "shell/config/IniFile.h"

#include <QLoggingCategory>

namespace zolt::annexes {

namespace {
Q_LOGGING_CATEGORY(lcAnnexes, "zolt.annexes")
}

std::optional<PublishRight::Rule> PublishRight::parse(const QString &text)
{
    // Matching ignores case and surrounding spaces. An empty or absent value is Never, not
    // unknown, so fromSettings() logs nothing for it.
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("nunca") || value == QLatin1String("never") || value.isEmpty())
        return Rule::Never;
    if (value == QLatin1String("sempre") || value == QLatin1String("always"))
        return Rule::Always;
    if (value == QLatin1String("adaptador") || value == QLatin1String("adapter"))
        return Rule::Adapter;
    return std::nullopt;
}

PublishRight PublishRight::fromSettings(const QString &programFolder)
{
    const QString path =
        config::IniFile::findFile(programFolder, config::ImplementationSettings::fileName());
    const QString text =
        path.isEmpty() ? QString()
                       : config::IniFile::load(path).value(QStringLiteral("Portal"),
                                                           QStringLiteral("PermissaoPublicar"));
    const std::optional<Rule> rule = parse(text);
    if (!rule)
        qCWarning(lcAnnexes) << "PermissaoPublicar desconhecida:" << text
                             << "- ninguém publica no portal";
    // An unknown value becomes Never once the warning is logged.
    return PublishRight(rule.value_or(Rule::Never));
}

bool PublishRight::heldBy(const QSqlDatabase &db, const QString &user) const
{
    switch (m_rule) {
    case Rule::Never:
        return false;
    case Rule::Always:
        return true;
    case Rule::Adapter:
        break;
    }
    // An Adapter rule built without a reader, as fromSettings() builds it, always answers false.
    if (!m_reader) {
        qCInfo(lcAnnexes) << "sem adaptador das permissões do sistema: publicação não permitida";
        return false;
    }
    const std::optional<QString> permission = m_reader(db, user);
    // at(19) is the 20th character. No string, or one shorter than 20 characters, holds no right,
    // and the size check keeps at() inside the string.
    return permission && permission->size() >= 20 && permission->at(19) == u'S';
}

} // namespace zolt::annexes
