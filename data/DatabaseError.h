#pragma once

#include <QString>

// Tells the user that a query or statement failed, with the database's own
// words for why.
void ReportDatabaseError(const QString &databaseText);
