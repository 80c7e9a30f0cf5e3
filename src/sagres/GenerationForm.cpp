/*
 * Pure helpers behind the generation window: the month list, how an item maps to a two-digit month
 * and a Period, the fields an entity choice fills in, and the checks before a status line's file
 * opens in the editor. monthOf is the one gate for month text, used by both periodOf and
 * statusFileLaunch, so the separator line and any malformed item are rejected the same way.
 * Nothing here touches the database or keeps state.
 */
#include "sagres/GenerationForm.h"

#include "sagres/RunPreparation.h"
#include "shell/config/NativePath.h"

#include <QFileInfo>

namespace zolt::sagres {

QStringList GenerationForm::monthItems()
{
    // Every real item starts with its two-digit month so that monthOf can cut it out; the
    // separator is 22 '=' characters, whose first two do not parse as a number.
    return {QStringLiteral("01 - Janeiro"),     QStringLiteral("02 - Fevereiro"),
            QStringLiteral("03 - Março"),       QStringLiteral("04 - Abril"),
            QStringLiteral("05 - Maio"),        QStringLiteral("06 - Junho"),
            QStringLiteral("07 - Julho"),       QStringLiteral("08 - Agosto"),
            QStringLiteral("09 - Setembro"),    QStringLiteral("10 - Outubro"),
            QStringLiteral("11 - Novembro"),    QStringLiteral("12 - Dezembro"),
            QString(22, QLatin1Char('=')),      QStringLiteral("13 - Movimento 13"),
            QStringLiteral("14 - Movimento 14")};
}

QString GenerationForm::monthOf(const QString &item)
{
    const QString month = item.left(2);
    bool ok = false;
    const int number = month.toInt(&ok);
    // Example: "13 - Movimento 13" gives "13"; "==" fails toInt and "00" falls below 1, so both
    // give an empty string.
    return ok && number >= 1 && number <= 14 ? month : QString();
}

std::optional<Period> GenerationForm::periodOf(const QString &item, int exerciseYear)
{
    const QString month = monthOf(item);
    if (month.isEmpty())
        return std::nullopt;
    return Period::fromText(month, exerciseYear);
}

GenerationForm::EntityInputs GenerationForm::entityChosen(int empresa, const QString &name,
                                                          const QString &courtCode,
                                                          const QString &type,
                                                          const QString &currentUnit)
{
    const QString code = courtCode.trimmed();
    EntityInputs inputs;
    inputs.entity = QString::number(empresa);
    inputs.name = name;
    // A court code of only spaces counts as missing: "  " sets warnNoUnit and keeps currentUnit in
    // the unit field, while a type of " 1 " still marks the entity consolidated.
    inputs.warnNoUnit = code.isEmpty();
    inputs.unit = inputs.warnNoUnit ? currentUnit : code;
    inputs.consolidated = type.trimmed() == QLatin1String("1");
    return inputs;
}

QString GenerationForm::noUnitWarningText()
{
    return QStringLiteral(
        "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\r"
        "Estão Corretos e de Acordo Com os Códigos do S A G R E S!\r\rPara isso Utilize o Menu:\r"
        "   >Relacionamentos\r   >    >Relacionamento das Entidades (UG./UO.)");
}

std::optional<GenerationForm::Launch> GenerationForm::statusFileLaunch(const QString &basePath,
                                                                       const QString &month,
                                                                       const QString &file,
                                                                       const QString &editor)
{
    if (file.trimmed().isEmpty() || monthOf(month).isEmpty())
        return std::nullopt;
    // The trimmed file name is appended directly to the month folder's path; no separator is added
    // here.
    const QString path = RunPreparation::monthFolder(basePath, month) + file.trimmed();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const QString program = config::nativePath(editor.trimmed());
    const QFileInfo programInfo(program);
    // The editor is rejected unless the resolved path is an executable file, so an empty or wrong
    // editor setting gives no launch.
    if (program.isEmpty() || !programInfo.isFile() || !programInfo.isExecutable())
        return std::nullopt;
    return Launch{program, {path}};
}

QString GenerationForm::entityNotFoundText(const QString &code)
{
    return QStringLiteral("Entidade Contábil %1 não encontrada!").arg(code.trimmed());
}

} // namespace zolt::sagres
