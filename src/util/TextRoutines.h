#pragma once

#include <QChar>
#include <QString>

// Text routines shared by every window and document. Plain functions without state; an empty
// text is a valid input everywhere. "Upper-case" here changes only the letters a to z, and
// "digits" are only the characters 0 to 9, because the court's collector expects plain ASCII.
namespace zolt::util {

QString SO_NUMEROS(const QString &text);
QString TIRA_PONTOS(const QString &text);
QString TIRA_QUEBRAS(const QString &text);
QString TIRA_ACENTOS(const QString &text);

// Free text as the court's collector accepts it: no quotes, slashes, dashes or accents,
// upper-cased, trimmed. Line feeds stay (callers remove them with TIRA_QUEBRAS where needed).
QString LIMPA_TEXTO(const QString &text);

QString ZEROS_ESQUERDA(const QString &text, int width);
QString ZEROS_FIXO(const QString &text, int width);
QString ESPACOS_DIREITA(int width, const QString &text);
// side '-' pads on the left, '+' on the right; any other side leaves the text as it is.
QString PREENCHE(const QString &text, int width, QChar fill, QChar side);
QString ULTIMO_CARACTER(const QString &text);
QString ESPACO_SUBLINHADO(const QString &text);

// Bank account and agency as the court's bank fields take them.
QString CONTA_COM_DIGITO(const QString &account);
QString AGENCIA_SEM_DIGITO(const QString &agency);

// Upper-cases the letters a to z and nothing else.
QString upperAscii(const QString &text);

} // namespace zolt::util
