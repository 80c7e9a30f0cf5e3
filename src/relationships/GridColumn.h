#pragma once

#include "data/DataSetModel.h"

namespace zolt::relationships {

// A column of a relationship grid: read-only unless the user fills it in there.
inline data::DataSetModel::Column gridColumn(const QString &field, const QString &caption,
                                             bool editable = false)
{
    data::DataSetModel::Column c;
    c.field = field;
    c.caption = caption;
    c.editable = editable;
    return c;
}

} // namespace zolt::relationships
