#pragma once

#include "sagres/GenerationInputs.h"

#include <QString>
#include <exception>

namespace zolt::sagres {

// How a generation run ended, for the window (which message was shown, what to focus, whether
// to open the error panel) and for the command-line tool (its exit code).
struct GenerationResult
{
    enum class Status {
        GeneratedCorrectly,  // "Arquivos Gerados Com Sucesso!"
        GeneratedWithErrors, // documents written, problems logged
        NothingToExport,     // "Nenhum Arquivo para Ser Exportado!"
        StoppedByCheck,      // a consistency check ended the run
        Refused,             // the year is not open for generation; nothing was done
        Cancelled,           // "Cancelar"
        Failure,             // an error no check foresaw (database, files ...)
    };
    // The closing message of the run.
    enum class EndMessage { None, WithErrors, Success, NothingToExport };

    Status status = Status::NothingToExport;
    EndMessage endMessage = EndMessage::None;
    int stoppedAtCheck = 0;              // the check's number; 0 for other stops
    InputField focus = InputField::None; // the input a stopping check points at
    // LOG_ERROS.XML holds this run's problems: show "Imprimir Erros" and the error panel.
    bool errorLogSaved = false;
    QString failureMessage;     // Failure: the error's text, for a window without a handler
    std::exception_ptr failure; // Failure: the error itself, for the exception handler
};

} // namespace zolt::sagres
