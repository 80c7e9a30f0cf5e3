#include "data/StatementCanceller.h"

#include "data/EngineHandle.h"

#include <ibase.h>

namespace zolt::data {

namespace {

// A copy of the connection's engine handle, or null.
isc_db_handle *nativeHandle(const QSqlDatabase &database)
{
    const std::optional<isc_db_handle> handle = engineHandle(database.driver());
    return handle ? new isc_db_handle(*handle) : nullptr;
}

} // namespace

StatementCanceller::StatementCanceller(const QSqlDatabase &database,
                                       std::function<bool()> shouldCancel, int pollMilliseconds)
    : m_handle(nativeHandle(database)), m_shouldCancel(std::move(shouldCancel)),
      m_pollMs(pollMilliseconds)
{
    if (m_handle)
        m_thread = std::thread([this] { watch(); });
}

StatementCanceller::~StatementCanceller()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    auto *handle = static_cast<isc_db_handle *>(m_handle);
    if (m_fired.load()) {
        // Disabling and enabling again drops a cancel that no statement received.
        ISC_STATUS_ARRAY status{};
        fb_cancel_operation(status, handle, fb_cancel_disable);
        fb_cancel_operation(status, handle, fb_cancel_enable);
    }
    delete handle;
}

void StatementCanceller::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        m_wake.wait_for(lock, std::chrono::milliseconds(m_pollMs));
        if (m_stop || !m_shouldCancel())
            continue;
        // Raised again at every look: the engine drops a cancel that finds no statement
        // running, and the next statement (a write waiting for a held row) would then wait its
        // full limit.
        ISC_STATUS_ARRAY status{};
        fb_cancel_operation(status, static_cast<isc_db_handle *>(m_handle), fb_cancel_raise);
        m_fired.store(true);
    }
}

} // namespace zolt::data
