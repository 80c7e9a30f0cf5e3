/*
 * Validates the generation inputs, one check per method: each takes a CheckContext and returns
 * CheckVerdict::go() when its input passes, or else refuses, most of them through the context's
 * stopBox with a message and the InputField it concerns. Several message texts come from their own
 * static methods. isMonth and folderExists hold the two tests that go beyond plain emptiness.
 */
#include "sagres/InputChecks.h"

#include "sagres/CheckContext.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationInputs.h"
#include "sagres/SuiteLookup.h"
#include "shell/config/NativePath.h"
#include "util/TextRoutines.h"

#include <QFileInfo>

namespace zolt::sagres {

using shell::MessageIcon;

QString InputChecks::yearUnavailableText(const QString &year)
{
    return QStringLiteral("Gerador de Arquivos Sagres ") + year +
           QStringLiteral(", não está Disponível!");
}

QString InputChecks::monthMissingText()
{
    return QStringLiteral("Escolha o Mês de Referência !");
}

QString InputChecks::entityMissingText()
{
    return QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!");
}

QString InputChecks::folderMissingText()
{
    return QStringLiteral("Caminho Onde Serão Salvos o Arquivos Não Existe ou Está Inacessível!");
}

QString InputChecks::accountantMissingText()
{
    return QStringLiteral("Informe o CPF do Contador Responsável pela Geração dos Arquivos!!");
}

QString InputChecks::managerMissingText()
{
    return QStringLiteral("Informe o CPF do Gestor Responsável pela Geração dos Arquivos!!");
}

bool InputChecks::isMonth(const QString &month)
{
    bool ok = false;
    const int m = month.toInt(&ok);
    // Needs exactly two characters that parse to 1 to 14: "01" and "14" pass, "1" fails on length
    // and "15" on range; 13 and 14 are the closing months that Period also accepts.
    return ok && month.size() == 2 && m >= 1 && m <= 14;
}

bool InputChecks::folderExists(const QString &basePath)
{
    // Surrounding blanks are dropped before the path is made native; an empty result fails without
    // asking the file system.
    const QString native = config::nativePath(basePath.trimmed());
    return !native.isEmpty() && QFileInfo(native).isDir();
}

// The generator of a year is released when the court publishes that year's layouts; until
// then only the developer at design time may run it.
CheckVerdict InputChecks::yearWindow(const CheckContext &c)
{
    const QString &designer = c.environment.designTimeUser;
    // An empty designTimeUser never counts as designing, so an empty user name cannot match it.
    const bool designing = !designer.isEmpty() && c.inputs.user == designer;
    // Years up to 2016 always pass; a later year passes only for the designer, otherwise the user
    // gets an information message and the check refuses with no stopBox and no field.
    if (designing || c.environment.exerciseYear.toInt() <= 2016)
        return CheckVerdict::go();
    c.prompter.message(yearUnavailableText(c.environment.exerciseYear),
                       CheckContext::attentionTitle(), MessageIcon::Information);
    return CheckVerdict::refuse();
}

CheckVerdict InputChecks::monthChosen(const CheckContext &c)
{
    if (isMonth(c.inputs.month))
        return CheckVerdict::go();
    return c.stopBox(monthMissingText(), CheckContext::attentionTitle(), MessageIcon::Warning,
                     InputField::Month);
}

// Chambers have no closing movements of their own to deliver.
CheckVerdict InputChecks::closingMonths(const CheckContext &c)
{
    // A month that parses below 13, or does not parse at all (toInt gives 0), passes; the entity
    // type is looked up only for 13 and 14, and only type "2" is stopped.
    if (c.inputs.month.toInt() < 13 || c.lookup.entityType(c.inputs.entity) != QLatin1String("2"))
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("Movimentação do Mês 13 e ou 14 Não é Necessária para "
                                    "Entidades do Tipo Câmara ! Conforme Nota Técnica nº 03/2015."),
                     CheckContext::attentionTitle(), MessageIcon::Warning, InputField::Month);
}

CheckVerdict InputChecks::workingYear(const CheckContext &c)
{
    const QString &year = c.environment.exerciseYear;
    // Only the length is checked: "2015" passes, "15" fails.
    if (year.size() == 4)
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("O Exercício (") + year + QStringLiteral(") não é Válido!"),
                     CheckContext::attentionTitle(), MessageIcon::Warning);
}

CheckVerdict InputChecks::entityGiven(const CheckContext &c)
{
    if (!c.inputs.entity.trimmed().isEmpty())
        return CheckVerdict::go();
    return c.stopBox(entityMissingText(), CheckContext::attentionTitle(), MessageIcon::Warning,
                     InputField::Entity);
}

CheckVerdict InputChecks::outputFolder(const CheckContext &c)
{
    if (folderExists(c.inputs.basePath))
        return CheckVerdict::go();
    return c.stopBox(folderMissingText(), CheckContext::attentionTitle(), MessageIcon::Warning,
                     InputField::Folder);
}

CheckVerdict InputChecks::accountantCpf(const CheckContext &c)
{
    // Passes when util::SO_NUMEROS leaves any text of the CPF; the manager check below follows the
    // same rule.
    if (!util::SO_NUMEROS(c.inputs.cpfContador).isEmpty())
        return CheckVerdict::go();
    return c.stopBox(accountantMissingText(), CheckContext::attentionTitle(), MessageIcon::Warning,
                     InputField::Accountant);
}

CheckVerdict InputChecks::managerCpf(const CheckContext &c)
{
    if (!util::SO_NUMEROS(c.inputs.cpfGestor).isEmpty())
        return CheckVerdict::go();
    return c.stopBox(managerMissingText(), CheckContext::attentionTitle(), MessageIcon::Warning,
                     InputField::Manager);
}

} // namespace zolt::sagres
