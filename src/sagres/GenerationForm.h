#pragma once

#include "sagres/Period.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zolt::sagres {

// What the generation window decides by itself, before any run: the month list and the period
// of the chosen month, what the entity picker fills in, and which program opens a status
// line's file. The window only binds its controls to these.
class GenerationForm
{
public:
    // The entity picker's answer, applied to the window's inputs.
    struct EntityInputs
    {
        QString entity;    // edEmpresa
        QString name;      // lblNome
        QString unit;      // edUnidade: the entity's court code, or what was there before
        bool consolidated; // chConsolidado: only the city hall exports its managing unit
        bool warnNoUnit;   // the entity has no court code: the user is told to relate it
    };

    // A program to start detached, with its arguments kept apart (never a shell string).
    struct Launch
    {
        QString program;
        QStringList arguments;
    };

    // "01 - Janeiro" ... "12 - Dezembro", a separator line, "13 - Movimento 13", "14 - ...".
    static QStringList monthItems();
    // The month of an item (its first two characters); empty for the separator line.
    static QString monthOf(const QString &item);
    // The period of an item in the working year; none for the separator, which changes nothing.
    static std::optional<Period> periodOf(const QString &item, int exerciseYear);

    static EntityInputs entityChosen(int empresa, const QString &name, const QString &courtCode,
                                     const QString &type, const QString &currentUnit);
    static QString noUnitWarningText();
    // A code typed in the entity field that names no entity.
    static QString entityNotFoundText(const QString &code);

    // Double click on a status line: the editor of ZOLT.INI (BLOCO_NOTAS) with the line's file
    // in the month's folder under basePath. None when the line names no file, the file is not
    // there or the editor is not installed.
    static std::optional<Launch> statusFileLaunch(const QString &basePath, const QString &month,
                                                  const QString &file, const QString &editor);
};

} // namespace zolt::sagres
