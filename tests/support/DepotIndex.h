#pragma once

#include "TempDepot.h"

#include <QString>

// The statement that made the named index in the current depot's database,
// as the store keeps it; empty when there is no such index.
QString DepotIndexDefinition(TempDepot::Store store, const QString &name);
