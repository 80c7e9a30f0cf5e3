#pragma once

#include <QString>

// The suite's configuration routines under the names every module of the suite knows them by.
// Each call reads ZOLT.INI afresh, so an edit of the file counts from the next call.
namespace zolt::config {

// The folder (ending with a separator) in which the configuration file fileName is opened:
// the program folder, or the per-user copy's folder on a terminal server.
QString LOCALIZA_INI(const QString &fileName);

// The folder of a path code, Windows-style as the suite composes it (pass it through
// nativePath() before touching the file system). Throws ConversionError or
// FolderCreationError.
QString DEVOLVE_CAMINHO(const QString &code);

// True when fileName in the folder of code opens with the suite's database account.
bool TESTA_BANCO(const QString &fileName, const QString &code);

} // namespace zolt::config
