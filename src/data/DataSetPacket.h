#pragma once

#include "util/DataPacket.h"

#include <QString>

namespace zolt::data {

class DataSet;

// Moves a dataset to and from the client-dataset XML data-packet format (the court's code lists
// and the files the program keeps). Calculated columns are not stored: they are recomputed.
class DataSetPacket
{
public:
    // The visible rows, in their current order, with their current values.
    static util::DataPacket toPacket(const DataSet &dataSet);
    // Replaces the dataset's columns and rows; the rows are not pending changes and the
    // dataset is no longer tied to a database.
    static void fromPacket(DataSet &dataSet, const util::DataPacket &packet);

    // Both throw util::DataPacketError naming the file and what is wrong.
    static void load(DataSet &dataSet, const QString &filePath);
    static void save(const DataSet &dataSet, const QString &filePath);
};

} // namespace zolt::data
