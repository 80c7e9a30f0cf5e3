#pragma once

#include "validation/SchemaValidator.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

namespace zolt::delivery {

// What one written document holds: its records per layout (the root's children), and for the
// journal the items per account-detail kind with their debit and credit totals.
struct DocumentFigures
{
    struct DetailKind
    {
        int items = 0;
        qint64 debit = 0; // hundredths
        qint64 credit = 0;
    };
    struct Money
    {
        int records = 0;
        qint64 total = 0; // hundredths
    };

    QString file; // "EmpenhoseRP.xml"
    bool present = false;
    QString readError; // not XML: where and why; the figures are then partial
    QByteArray sha256; // hex
    qint64 bytes = 0;
    QMap<QString, int> records;        // layout element -> count, header left out
    QMap<QString, DetailKind> details; // cc element -> items and totals
    QMap<QString, Money> amounts;      // "Empenho/valorEmpenho" -> records and total
};

// The header every document repeats (taken from the first document that has one).
struct DeliveryHeader
{
    QString unitCode;
    QString unitName;
    QString accountantCpf;
    QString managerCpf;
    QString year;
    QString month;
};

// The figures of a month folder, read from the written documents themselves (so that a summary
// proves what is in the files): one streaming pass per file, which also hashes it and, given a
// validator, checks it against the schemas.
struct DeliveryFigures
{
    DeliveryHeader header;
    QList<DocumentFigures> documents; // in delivery order, absent ones included

    // Reads CadastrosAuxiliares.xml, LancamentosContabeis.xml and EmpenhoseRP.xml of `folder`;
    // with a validator, `results` gets each document's outcome (a missing one included).
    static DeliveryFigures read(const QString &folder,
                                const validation::SchemaValidator *validator = nullptr,
                                QList<validation::DocumentResult> *results = nullptr);
    static DocumentFigures readDocument(const QString &path, DeliveryHeader *header,
                                        const validation::SchemaValidator *validator = nullptr,
                                        validation::DocumentResult *result = nullptr);
    // "0000000001620.81" -> 162081; text that is not money -> 0.
    static qint64 hundredths(QStringView text);

    const DocumentFigures *document(const QString &file) const;
    // The money elements the summary totals: commitments, carried-over payables, withholdings.
    static const QStringList &totalledAmounts();
};

} // namespace zolt::delivery
