#pragma once

#include "report/ReportClient.h"
#include "report/ReportDocument.h"
#include "sagres/ErrorLog.h"

namespace zolt::sagres {

// "Imprimir Erros": the saved error log of the last run as an A4 report, one block per entry
// in order of group and key, the solution printed whole.
class ErrorReport
{
public:
    static QString title() { return QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES"); }

    static report::ReportDocument build(const ErrorLog &log, const report::ReportClient &client);

    // The log saved in the program folder ("LOG_ERROS.XML"). Throws util::DataPacketError
    // when the file is missing or is not a log.
    static report::ReportDocument fromFile(const QString &programFolder,
                                           const report::ReportClient &client);
};

} // namespace zolt::sagres
