#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zolt::test {

// What the Firebird catalog says about the user objects of one database: the columns of its
// tables and views, the parameters of its procedures and its generators.
class SchemaCatalog
{
public:
    enum class Family { Text, Integer, Exact, Floating, Date, Blob, Other };

    struct Type
    {
        Family family = Family::Other;
        int length = 0; // characters, for texts
        int scale = 0;  // decimal places, for exact numbers
        bool notNull = false;
    };

    struct Parameter
    {
        QString name;
        Type type;
    };

    explicit SchemaCatalog(const QSqlDatabase &db);

    std::optional<Type> column(const QString &relation, const QString &column) const;
    bool hasRelation(const QString &relation) const { return m_columns.contains(relation); }
    bool isView(const QString &relation) const { return m_views.contains(relation); }
    bool hasProcedure(const QString &name) const { return m_inputs.contains(name); }
    QList<Parameter> inputs(const QString &procedure) const { return m_inputs.value(procedure); }
    QList<Parameter> outputs(const QString &procedure) const { return m_outputs.value(procedure); }
    bool hasGenerator(const QString &name) const { return m_generators.contains(name); }

    static QString familyName(Family family);

private:
    void loadColumns(const QSqlDatabase &db);
    void loadProcedures(const QSqlDatabase &db);
    void loadGenerators(const QSqlDatabase &db);

    QHash<QString, QHash<QString, Type>> m_columns;
    QHash<QString, bool> m_views;
    QHash<QString, QList<Parameter>> m_inputs;
    QHash<QString, QList<Parameter>> m_outputs;
    QHash<QString, bool> m_generators;
};

} // namespace zolt::test
