#pragma once

#include "report/ReportClient.h"
#include "report/ReportDocument.h"
#include "sagres/ErrorLog.h"

namespace zolt::report {

// "Imprimir Erros": the saved error log of the last run as an A4 report, one block per entry
// in order of group and key, the solution printed whole.
class ErrorReport
{
public:
    static QString title() { return QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES"); }

    static ReportDocument build(const sagres::ErrorLog &log, const ReportClient &client);

    // The log saved in the program folder ("LOG_ERROS.XML"). Throws util::DataPacketError
    // when the file is missing or is not a log.
    static ReportDocument fromFile(const QString &programFolder, const ReportClient &client);
};

} // namespace zolt::report
