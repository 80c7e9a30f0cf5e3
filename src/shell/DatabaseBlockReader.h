#pragma once

#include <QString>

namespace zolt::shell {

// The maintenance lock that the suite's main module puts on the year's database (CADCLI).
struct DatabaseBlock
{
    QString bloqBanco; // "S" while the database is locked
    QString bloqNome;  // who locked it
    QString bloqMsg;   // what they wrote for the other users
};

// Reads the lock columns of the year's database on a connection of its own, so that a failed
// write's broken transaction does not get in the way. Throws on any failure (no configuration,
// database unreachable, no such columns); the translation then falls back to its generic text.
class DatabaseBlockReader
{
public:
    virtual ~DatabaseBlockReader() = default;
    virtual DatabaseBlock read() = 0;
};

} // namespace zolt::shell
