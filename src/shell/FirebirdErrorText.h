#pragma once

#include "shell/AppError.h"

#include <QString>

class QSqlError;

namespace zolt::shell {

// The Firebird engine's own account of a failed statement, as the Qt driver reports it, and how
// it is sorted for the exception handler.
//
// The Qt driver joins the engine's status lines with " - " and adds its own words ("Unable to
// execute query"); its native error code is the SQLCODE (-530, -803 ...), not the status code.
// The translation and the handler look for fragments and cut names "up to the next line feed",
// so the engine's lines are given back one per line, without the driver's words:
//
//   violation of FOREIGN KEY constraint "FK_EMPENHO_1" on table "LIQUIDACAO"
//   Foreign key reference target does not exist
//   Problematic key value is ("ID_EMPENHO" = 99)
class FirebirdErrorText
{
public:
    static QString fromSqlError(const QSqlError &error);

    // The first status code of the text whose line the handler's code table knows; 0 for none.
    static long long knownCode(const QString &engineText);

    // Sorting of a driver error for the handler:
    //   "Unable to complete network request" and "lock conflict on no wait transaction" are the
    //   database layer's lost connection and locked record (reconnect / "em uso");
    //   a line with a code of the code table makes it a client error with that code;
    //   anything else (Column unknown, Table unknown, validation errors, deadlock ...) is an
    //   "other" error, whose text the handler still inspects for structure problems.
    static AppError classify(const QString &engineText);
};

} // namespace zolt::shell
