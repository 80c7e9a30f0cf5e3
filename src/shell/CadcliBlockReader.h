#pragma once

#include "data/Credentials.h"
#include "data/DatabaseLocation.h"
#include "shell/DatabaseBlockReader.h"

#include <functional>

namespace zolt::shell {

// Reads the lock columns of CADCLI through a throw-away connection. The location is asked for
// at each read, because the configuration (ZOLT.INI: Ano, Servidor, path code "B") is read
// afresh every time and may have changed since start-up.
class CadcliBlockReader : public DatabaseBlockReader
{
public:
    using Locator = std::function<data::DatabaseLocation()>;

    CadcliBlockReader(Locator locate, data::Credentials credentials);
    DatabaseBlock read() override;

private:
    Locator m_locate;
    data::Credentials m_credentials;
};

} // namespace zolt::shell
