#include "demo/DemoMunicipality.h"

namespace zolt::demo {

DemoMunicipality::DemoMunicipality(const DemoOptions &options) : m_options(options) {}

void DemoMunicipality::fill(QSqlDatabase &) {}

QStringList DemoMunicipality::summary() const
{
    return m_summary;
}

} // namespace zolt::demo
