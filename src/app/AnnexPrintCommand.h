#pragma once

#include "annexes/Annex.h"
#include "annexes/AnnexSelection.h"
#include "annexes/PublishRight.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

class QWidget;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// What printing an annex needs from the program: the connection (asked for when needed), the
// "AP" folder of the PDF copies and who may publish.
struct AnnexPrintContext
{
    std::function<QSqlDatabase()> connection;
    std::function<QString()> apFolder;
    annexes::PublishRight right;
    QString user;
    QString designTimeUser;
};

// Prints an annex from a window: the screen preview, then the PDF copy in the portal folder,
// then the offer to publish it on the transparency portal (No by default). The annex's query
// and layout run on the window's thread.
class AnnexPrintCommand
{
public:
    // False when the annex could not be produced (the user was told why).
    static bool run(const AnnexPrintContext &context, const annexes::Annex &annex,
                    const annexes::AnnexSelection &selection, shell::Prompter &prompter,
                    QWidget *parent);
};

} // namespace zolt::app
