#pragma once

#include "validation/DocumentObserver.h"
#include "validation/SchemaValidator.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace zolt::sagres {

class ErrorLog;
class StatusList;

// Every document a run writes is checked against the schemas of the court's layouts before the
// run reports it generated: each complaint goes to the error log (group `SEQ`, kind "VALIDAÇÃO
// XSD", the document and line as its key, the element and what is wrong as the error), and the
// document gets a status line of its own with the number of complaints. A run whose documents
// fail, or
// that cannot check them (schemas missing or broken), ends "generated with errors", never as a
// success. Whatever else reads the documents (the summary's figures) can ride on the same pass.
class DeliveryValidation
{
public:
    static constexpr int SEQ = 90;
    static QString TIPO() { return QStringLiteral("VALIDAÇÃO XSD"); }
    static QString statusElement() { return QStringLiteral("ValidacaoXSD"); }

    using ObserverFor = std::function<validation::DocumentObserver *(const QString &path)>;

    explicit DeliveryValidation(QString schemasFolder);
    ~DeliveryValidation();
    DeliveryValidation(const DeliveryValidation &) = delete;
    DeliveryValidation &operator=(const DeliveryValidation &) = delete;

    // Sees each document as it is validated; may give null for a document.
    void setObserverFor(ObserverFor observerFor) { m_observerFor = std::move(observerFor); }

    // Checks `folder/document` when it was written (a document the month does not send is
    // skipped); logs and records its outcome. The status line is added only for a document
    // that fails.
    void check(const QString &folder, const QString &document, ErrorLog &log, StatusList &status);
    const QList<validation::DocumentResult> &results() const { return m_results; }
    void clear() { m_results.clear(); }

private:
    const validation::SchemaValidator *validator(ErrorLog &log);

    QString m_schemasFolder;
    std::unique_ptr<validation::SchemaValidator> m_validator;
    bool m_opened = false;
    ObserverFor m_observerFor;
    QList<validation::DocumentResult> m_results;
};

} // namespace zolt::sagres
