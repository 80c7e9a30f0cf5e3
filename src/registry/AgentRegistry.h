#pragma once

#include "registry/RecordRegistry.h"

namespace zolt::registry {

// The political agents register window's logic (TFrmAgPolitico): the list, the agent being
// edited (cdsAGENTE) and the commands. The window binds its controls to record()'s columns.
class AgentRegistry : public RecordRegistry
{
public:
    enum class Field { None, Cpf, Nome, Tipo };

    using RecordRegistry::RecordRegistry;

    // "Pesquisar": by code (the whole text is the code) or by a part of the name. An empty
    // text lists every agent; a code that is not a number finds nobody.
    void search(const QString &text, bool byCode);
    // ".: N Registros encontrados."
    QString counterText() const;

    // "&Ok": the required fields, then the save. Returns the field to go back to when a
    // required field is empty (the message was shown), else None (saved or refused).
    Field ok();

    // The CPF field's check on Enter, Down or Up: false (and the message shown) when invalid.
    bool checkCpf(const QString &cpf);

    static QString warning();

protected:
    QString table() const override { return QStringLiteral("TCEPI_AGENTEPOLITICO"); }
    QString recordSql() const override;
    QString listSql() const override;
    QString orderedListSql() const override;
    QString describe(const data::DataSet &record, int row) const override;
};

} // namespace zolt::registry
