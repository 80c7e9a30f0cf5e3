#pragma once

#include <QString>

// How codes, whole numbers, amounts and commitment numbers are written into the court's
// documents: no punctuation, no sign, left-padded with zeros to the field's width.
namespace zolt::util {

// Code without points, cleaned, without blanks, padded with "0" to width.
QString CODIGO_XML(const QString &text, int width);

// Digits of text as a whole number ("0" when there are none), then as CODIGO_XML.
// Throws ConversionError when the number does not fit a 32-bit integer.
QString INTEIRO_XML(const QString &text, int width);

// An amount written by FORMATA_DECIMAIS, with a point and without sign, padded to width.
QString VALOR_XML(const QString &text, int width);

// A commitment number in the court's form for the client's numbering kind ("D", "M", other).
QString FORMATA_EMPENHO(const QString &number, const QString &kind);

} // namespace zolt::util
