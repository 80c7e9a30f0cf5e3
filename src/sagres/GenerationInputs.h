#pragma once

#include "sagres/documents/EntryItemSource.h"

#include <QString>

namespace zolt::sagres {

// The inputs of the generation window that a failing check sends the user back to.
enum class InputField { None, Month, Entity, Unit, Folder, Accountant, Manager };

// How the checks' questions are answered: by the user (the window), or always the same way
// (the command-line tool, which has nobody to ask).
enum class QuestionPolicy { Ask, Stop, Continue };

// What the user gave for one generation run, as the window holds it.
struct GenerationInputs
{
    QString month;            // first two characters of the month list: "01" ... "14"
    QString entity;           // TABEMPRESA.EMPRESA
    QString entityName;       // the entity's name, written in the header
    QString unit;             // the court's managing-unit code, as typed
    bool consolidated = true; // "Exportar Dados Consolidados"
    QString cpfContador;      // as typed in the mask, e.g. "123.456.789-09"
    QString cpfGestor;        // likewise
    QString basePath;         // output base folder, as typed or picked (Windows or native form)
    QString user;             // the user the program was launched for
    QuestionPolicy answers = QuestionPolicy::Ask;
    EntryStrategy entryStrategy = EntryStrategy::Set; // how the account details are read
};

} // namespace zolt::sagres
