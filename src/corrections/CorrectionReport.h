#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zolt::corrections {

// What one correction changed, per kind of change, and what it had to leave as it was. The
// windows show it after "Correção Executada Com Sucesso!" so that nothing partial passes for
// a full success.
class CorrectionReport
{
public:
    struct Count
    {
        QString kind;
        int updated = 0;
        int deleted = 0;
    };

    void addUpdated(const QString &kind, int rows);
    void addDeleted(const QString &kind, int rows);
    // A row the correction could not mend, with the reason.
    void addNotCorrected(const QString &what) { m_notCorrected.append(what); }

    int updated(const QString &kind) const;
    int deleted(const QString &kind) const;
    const QList<Count> &counts() const { return m_counts; }
    const QStringList &notCorrected() const { return m_notCorrected; }
    bool changedNothing() const;

    // "Linhas alteradas ..." / "Não corrigidos ..." lines for the user.
    QString text() const;

private:
    Count &count(const QString &kind);

    QList<Count> m_counts;
    QStringList m_notCorrected;
};

} // namespace zolt::corrections
