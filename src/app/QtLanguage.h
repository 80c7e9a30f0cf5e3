#pragma once

#include <QIcon>

class QCoreApplication;

namespace zolt::app {

// Qt's own texts (file and print dialogs, the preview toolbar, "Cancel") in Brazilian
// Portuguese, like the program's, and the program's own window icon instead of Qt's logo.
class QtLanguage
{
public:
    // Sets the Brazilian locale for Qt's texts and formats and loads Qt's Portuguese
    // translations (from Qt's translations folder, or "translations" beside the executable).
    // False when no translation file was found: Qt's dialogs then stay in English.
    static bool install(QCoreApplication &app);

    // The program's icon, drawn here so that it needs no image plug-in.
    static QIcon programIcon();
};

} // namespace zolt::app
