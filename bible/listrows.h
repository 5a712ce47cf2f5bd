#pragma once

#include <QString>

namespace platform {
class ReportList;
}

namespace bible {

// The delete operations of the three bible lists: with no row selected shows
// the error `noneSelected`; otherwise asks `confirm` and, on Yes only,
// removes the selected rows, last to first. Records are never touched.
void deleteSelectedRows(platform::ReportList* list, const QString& noneSelected,
                        const QString& confirm);

}  // namespace bible
