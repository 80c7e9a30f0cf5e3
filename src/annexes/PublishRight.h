#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace zolt::annexes {

// Whether the user may publish reports on the transparency portal. The suite keeps that right
// in its user table enciphered with a cipher of its own that this program does not know, so
// the right is a rule chosen in the settings ("[Portal] PermissaoPublicar" of
// zolt-tcepi.ini) instead of a guess:
//   nunca      nobody publishes from this program (default)
//   sempre     every user may publish (the client's portal flag still applies)
//   adaptador  the user's permission string comes from an adapter that reads the suite's user
//              table; position 20 "S" holds the right. Without an adapter nobody holds it.
class PublishRight
{
public:
    enum class Rule { Never, Always, Adapter };
    // The user's deciphered permission string, or nothing when it cannot be read.
    using PermissionReader =
        std::function<std::optional<QString>(const QSqlDatabase &db, const QString &user)>;

    explicit PublishRight(Rule rule = Rule::Never, PermissionReader reader = {})
        : m_rule(rule), m_reader(std::move(reader))
    {
    }

    // The rule of the settings file in programFolder; an unknown value is Never (and logged).
    static PublishRight fromSettings(const QString &programFolder);
    static std::optional<Rule> parse(const QString &text);

    Rule rule() const { return m_rule; }
    bool heldBy(const QSqlDatabase &db, const QString &user) const;

private:
    Rule m_rule;
    PermissionReader m_reader;
};

} // namespace zolt::annexes
