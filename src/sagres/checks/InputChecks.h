#pragma once

#include "sagres/checks/CheckVerdict.h"

#include <QString>

namespace zolt::sagres {

struct CheckContext;

// The checks of the window's inputs: year window, month, entity, output folder and the two
// CPFs. The texts are public so that the command-line tool refuses bad options with the same
// words.
class InputChecks
{
public:
    static CheckVerdict yearWindow(const CheckContext &c);    // 1
    static CheckVerdict monthChosen(const CheckContext &c);   // 2
    static CheckVerdict closingMonths(const CheckContext &c); // 3
    static CheckVerdict workingYear(const CheckContext &c);   // 4
    static CheckVerdict entityGiven(const CheckContext &c);   // 5
    static CheckVerdict outputFolder(const CheckContext &c);  // 6
    static CheckVerdict accountantCpf(const CheckContext &c); // 9
    static CheckVerdict managerCpf(const CheckContext &c);    // 10

    static bool isMonth(const QString &month); // "01" ... "14"
    static bool folderExists(const QString &basePath);

    static QString yearUnavailableText(const QString &year);
    static QString monthMissingText();
    static QString entityMissingText();
    static QString folderMissingText();
    static QString accountantMissingText();
    static QString managerMissingText();
    // A CPF typed but not 11 digits with the right check digits: it would go into the
    // document's header as it is.
    static QString accountantInvalidText(const QString &cpf);
    static QString managerInvalidText(const QString &cpf);
};

} // namespace zolt::sagres
