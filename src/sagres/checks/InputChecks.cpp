/*
 * Implements the checks that the window runs on its inputs, together with the message texts and
 * the isMonth and folderExists tests. Each check returns go() when its input passes. Otherwise it
 * returns c.stopBox with its message and, where one applies, the InputField to focus. yearWindow
 * is the exception: it shows its message itself and returns refuse().
 */
#include "sagres/checks/InputChecks.h"

#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationInputs.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "shell/config/NativePath.h"
#include "util/CpfCnpj.h"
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

namespace {
// The role fills %1 and the shown text fills %2. A 25-character entry is shown as its first 20
// trimmed characters followed by "...".
QString invalidCpfText(const QString &role, const QString &cpf)
{
    // A pasted text may be of any length; the message shows its start only.
    const QString shown =
        cpf.trimmed().size() > 20 ? cpf.trimmed().left(20) + QStringLiteral("...") : cpf.trimmed();
    return QStringLiteral("O CPF do %1 Responsável (%2) não é válido: informe os 11 dígitos de "
                          "um CPF com os dígitos verificadores corretos.")
        .arg(role, shown);
}
} // namespace

QString InputChecks::accountantInvalidText(const QString &cpf)
{
    return invalidCpfText(QStringLiteral("Contador"), cpf);
}

QString InputChecks::managerInvalidText(const QString &cpf)
{
    return invalidCpfText(QStringLiteral("Gestor"), cpf);
}

// Needs exactly two characters that parse as an integer from 1 to 14. "05" and "13" pass; "5",
// "00" and "15" fail.
bool InputChecks::isMonth(const QString &month)
{
    bool ok = false;
    const int m = month.toInt(&ok);
    return ok && month.size() == 2 && m >= 1 && m <= 14;
}

// The path is trimmed and passed through config::nativePath. An empty result fails without
// touching the file system, and a path that names a file rather than a directory also fails.
bool InputChecks::folderExists(const QString &basePath)
{
    const QString native = config::nativePath(basePath.trimmed());
    return !native.isEmpty() && QFileInfo(native).isDir();
}

// The generator of a year is released when the court publishes that year's layouts; until
// then only the developer at design time may run it.
CheckVerdict InputChecks::yearWindow(const CheckContext &c)
{
    const QString &designer = c.environment.designTimeUser;
    // The designer name must not be empty, so an empty user can never match an empty setting.
    const bool designing = !designer.isEmpty() && c.inputs.user == designer;
    // Any year whose toInt is 2016 or less goes on. A year that does not parse gives 0 and goes on
    // as well.
    if (designing || c.environment.exerciseYear.toInt() <= 2016)
        return CheckVerdict::go();
    // The message is shown here rather than through stopBox, because refuse() ends the click
    // without the closing message.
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
    // Months below 13 go on without querying the entity type. For 13 and 14, only entity type "2"
    // is stopped.
    if (c.inputs.month.toInt() < 13 || c.lookup.entityType(c.inputs.entity) != QLatin1String("2"))
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("Movimentação do Mês 13 e ou 14 Não é Necessária para "
                                    "Entidades do Tipo Câmara ! Conforme Nota Técnica nº 03/2015."),
                     CheckContext::attentionTitle(), MessageIcon::Warning, InputField::Month);
}

CheckVerdict InputChecks::workingYear(const CheckContext &c)
{
    const QString &year = c.environment.exerciseYear;
    // Only the length is tested: any four characters pass.
    if (year.size() == 4)
        return CheckVerdict::go();
    return c.stopBox(QStringLiteral("O Exercício (") + year + QStringLiteral(") não é Válido!"),
                     CheckContext::attentionTitle(), MessageIcon::Warning);
}

CheckVerdict InputChecks::entityGiven(const CheckContext &c)
{
    // An entity made only of whitespace counts as missing.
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
    // Empty after util::SO_NUMEROS gives the "missing" message. Otherwise the trimmed text must
    // pass isPersonalCpf, and a failure shows the "invalid" message with the text as typed.
    if (util::SO_NUMEROS(c.inputs.cpfContador).isEmpty())
        return c.stopBox(accountantMissingText(), CheckContext::attentionTitle(),
                         MessageIcon::Warning, InputField::Accountant);
    if (!util::CpfCnpj::isPersonalCpf(c.inputs.cpfContador.trimmed()))
        return c.stopBox(accountantInvalidText(c.inputs.cpfContador),
                         CheckContext::attentionTitle(), MessageIcon::Warning,
                         InputField::Accountant);
    return CheckVerdict::go();
}

CheckVerdict InputChecks::managerCpf(const CheckContext &c)
{
    // Same two-step rule as accountantCpf, applied to the manager's CPF and field.
    if (util::SO_NUMEROS(c.inputs.cpfGestor).isEmpty())
        return c.stopBox(managerMissingText(), CheckContext::attentionTitle(), MessageIcon::Warning,
                         InputField::Manager);
    if (!util::CpfCnpj::isPersonalCpf(c.inputs.cpfGestor.trimmed()))
        return c.stopBox(managerInvalidText(c.inputs.cpfGestor), CheckContext::attentionTitle(),
                         MessageIcon::Warning, InputField::Manager);
    return CheckVerdict::go();
}

} // namespace zolt::sagres
