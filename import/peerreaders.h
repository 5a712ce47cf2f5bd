#pragma once

#include "import/peers.h"

// The reader of each program's project; peers.cpp finds which one a path
// needs. Each throws ImportError.
namespace importer {

PeerProject readNovelWriter(const QString& folder, SplitRule rule);
// The folder of a project or a zipped project file.
PeerProject readManuskript(const QString& path);
PeerProject readScrivener(const QString& folder);

}  // namespace importer
