#pragma once

#include <QString>

namespace zolt::sagres {

class SuiteLookup;
struct RunContext;

// The run values prepared after the checks, and the January stamping of the registers.
class RunPreparation
{
public:
    // January: every budget line, account, action, programme and unit of the year counts as
    // inserted on the 1st, so that January sends them all and later months only what is new.
    // One transaction: either every table is stamped or none. A row another user is changing
    // is waited for at most lockTimeoutSeconds, then data::RowLockedError names its table.
    // Throws data::DatabaseError.
    static void stampJanuary(const SuiteLookup &lookup, const QString &exerciseYear,
                             int lockTimeoutSeconds = 5);

    // TipoNEMPG: the commitment numbering kind of the client record, "P" when not set.
    static QString numberingKind(const SuiteLookup &lookup);

    // The bank-account type given to reconciliation records without one: "0" from 2015 on;
    // before, the type of the entity's first cash account (3111...).
    static QString defaultBankAccountType(const SuiteLookup &lookup, const QString &exerciseYear,
                                          const QString &entity);

    // CaminhoTXT: the base folder (Windows or native form, with or without a final separator)
    // + the month without leading zero + a separator, in this machine's form.
    static QString monthFolder(const QString &basePath, const QString &month);
    // Creates the month folder with every missing level and removes the temporary files an
    // interrupted run left in it. Throws GenerationError.
    static void createFolder(const QString &folder);
};

} // namespace zolt::sagres
