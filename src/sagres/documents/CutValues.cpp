/*
 * Cuts texts to a field's width and keeps one note per cut; message() joins the notes into one
 * line after a fixed prefix.
 */
#include "sagres/documents/CutValues.h"

namespace zolt::sagres {

QString CutValues::fit(const QString &text, qsizetype width, const QString &label)
{
    if (text.size() <= width)
        return text;
    note(label, text.size(), width);
    return text.left(width);
}

// Keeps the last width characters: "123456789" at width 6 gives "456789".
QString CutValues::fitRight(const QString &text, qsizetype width, const QString &label)
{
    if (text.size() <= width)
        return text;
    note(label, text.size(), width);
    return text.right(width);
}

void CutValues::note(const QString &label, qsizetype length, qsizetype width)
{
    m_notes << QStringLiteral("%1 (%2 CARACTERES, MÁXIMO %3)").arg(label).arg(length).arg(width);
}

QString CutValues::message() const
{
    return QStringLiteral("VALOR MAIOR QUE O CAMPO DO TCE, ENVIADO CORTADO: ") +
           m_notes.join(QStringLiteral("; "));
}

} // namespace zolt::sagres
