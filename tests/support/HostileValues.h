#pragma once

#include <QString>

// Values a clerk might type by accident or on purpose, for the tests that
// run every statement form with them.

// The data columns "store" and "value": each value on SQLite and on
// PostgreSQL, the rows named "store, kind of value".
void AddHostileValueRows();

// The value as every store keeps it: NUL is dropped alike on each, since
// PostgreSQL cannot hold it.
QString StoredForm(QString value);
