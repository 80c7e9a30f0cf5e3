/*
 * Validates each written document against the schemas, logging every complaint and adding a
 * failing status line. The validator is opened lazily on first use, and only once. An optional
 * observer sees each document during the same pass, and every result is kept for later reading
 * until clear().
 */
#include "sagres/DeliveryValidation.h"

#include "sagres/ErrorLog.h"
#include "sagres/StatusList.h"

#include <QDir>
#include <QFileInfo>

namespace zolt::sagres {

namespace {

const QString &solution()
{
    // The same fixed solution text is shared by every complaint this class logs about a document's
    // content.
    static const QString text =
        QStringLiteral("O TCE-PI RECUSARÁ ESTE ARQUIVO: CORRIJA O DADO NA ORIGEM E GERE O MÊS "
                       "NOVAMENTE (VEJA O ELEMENTO E A LINHA INDICADOS)");
    return text;
}

} // namespace

DeliveryValidation::DeliveryValidation(QString schemasFolder)
    : m_schemasFolder(std::move(schemasFolder))
{
}

DeliveryValidation::~DeliveryValidation() = default;

const validation::SchemaValidator *DeliveryValidation::validator(ErrorLog &log)
{
    // The open is tried only once: after a failure the error is logged a single time, and later
    // calls return null without logging again.
    if (!m_opened) {
        m_opened = true;
        auto validator = std::make_unique<validation::SchemaValidator>();
        QString error;
        if (validator->open(m_schemasFolder, &error))
            m_validator = std::move(validator);
        else
            log.ESCREVE_ERRO(SEQ, TIPO(), QStringLiteral("ESQUEMAS"),
                             QStringLiteral("Os documentos não foram validados: %1").arg(error),
                             QStringLiteral("INSTALE OS ESQUEMAS XSD DO PROGRAMA (PASTA "
                                            "\"schemas\") OU INDIQUE-OS EM ZOLT_SCHEMAS"));
    }
    return m_validator.get();
}

void DeliveryValidation::check(const QString &folder, const QString &document, ErrorLog &log,
                               StatusList &status)
{
    const QString path = QDir(folder).filePath(document);
    // A document the month did not write is skipped silently, with no log entry, status line or
    // result.
    if (!QFileInfo(path).isFile())
        return;
    const QString name = QFileInfo(document).completeBaseName();
    // A document that passes adds nothing to the list; one that fails, or cannot be checked,
    // gets a line of its own with the complaints as its count.
    const auto failed = [&](int complaints) {
        // The failure is recorded as a Filling line with 0 followed by a WithErrors line; qMax
        // makes a failure with only a fatal error, and no issues, still count 1.
        status.ESCREVE_ESTATUS_XML(statusElement(), name, StatusState::Filling, 0);
        status.ESCREVE_ESTATUS_XML(statusElement(), name, StatusState::WithErrors,
                                   qMax(1, complaints));
    };
    const validation::SchemaValidator *checker = validator(log);
    if (!checker) {
        // Without schemas the document cannot pass, so it is counted as one complaint.
        failed(1);
        return;
    }
    validation::DocumentObserver *observer = m_observerFor ? m_observerFor(path) : nullptr;
    const validation::DocumentResult result = checker->validate(path, observer);
    // Results are appended before the validity test, so results() holds valid documents as well as
    // failing ones.
    m_results.append(result);
    if (result.valid())
        return;
    if (!result.fatal.isEmpty())
        log.ESCREVE_ERRO(SEQ, TIPO(), document, result.fatal, solution());
    for (const validation::SchemaIssue &issue : result.issues) {
        log.ESCREVE_ERRO(SEQ, TIPO(), QStringLiteral("%1, linha %2").arg(document).arg(issue.line),
                         QStringLiteral("elemento %1: %2").arg(issue.element, issue.message),
                         solution());
    }
    // Past maxIssues only that many issues are listed, and this line says the rest were dropped.
    if (result.truncated)
        log.ESCREVE_ERRO(SEQ, TIPO(), QStringLiteral("%1, demais linhas").arg(document),
                         QStringLiteral("mais de %1 erros; os demais foram omitidos")
                             .arg(validation::SchemaValidator::maxIssues),
                         solution());
    failed(int(result.issues.size()));
}

} // namespace zolt::sagres
