#pragma once

#include <QHash>
#include <QString>

namespace zolt::sagres {

class QueryRunner;

// The court's revenue codes of the suite's revenue codes (budget revenues and their
// deductions), read once per document on first use, and DEVOLVE_RECEITA over them.
class RevenueRelation
{
public:
    explicit RevenueRelation(QueryRunner &queries) : m_queries(&queries) {}
    // A relation given directly (tests): code without points -> court code, and the first
    // 8 characters of such codes -> court code.
    RevenueRelation(QHash<QString, QString> byCode, QHash<QString, QString> byShortCode);

    QString DEVOLVE_RECEITA(const QString &receita);

    static QString query();

private:
    void load();

    QueryRunner *m_queries = nullptr;
    bool m_loaded = false;
    QHash<QString, QString> m_byCode;
    QHash<QString, QString> m_byShortCode;
};

} // namespace zolt::sagres
