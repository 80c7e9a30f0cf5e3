#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace zolt::util {

// Conversion between the attribute text of a data-packet ROW and the typed value held in
// memory, by the field's fieldtype. Kept apart from the reader and writer so that both use the
// same rules and the rules can be tested on their own.
class DataPacketValue
{
public:
    enum class Kind { Text, Integer, BigInteger, Real, Fixed, Date, DateTime, Boolean };

    static Kind kindOf(const QString &fieldType);

    // The value of an attribute; nullopt when the text does not fit the kind. An empty text
    // of a non-text kind is null: some writers leave the attribute empty instead of out.
    static std::optional<QVariant> fromText(Kind kind, const QString &text);

    // The attribute text of a value; nullopt when the value does not convert to the kind.
    // Null values have no text: the caller leaves the attribute out.
    static std::optional<QString> toText(Kind kind, const QVariant &value);

    // What a value of the kind must look like, for messages ("um número inteiro", ...).
    static QString expected(Kind kind);
};

} // namespace zolt::util
