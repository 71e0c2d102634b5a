#pragma once

#include "TableColumns.h"

#include <QString>
#include <QStringList>

#include <functional>

class DatabaseConnection;
enum class Insertion;
enum class RowChange;

// The lists themselves (Destinations, GoodsNames, PayMethods, PickupStates)
// are in the column table, TableColumns.h.

// Every value of the list in the order the database gives them.
bool LoadLookupList(DatabaseConnection &conn, const LookupList &list, QStringList *values);

// LoadLookupList for that list, to hand to a box that fills itself; it reads
// through conn, which must outlive it.
std::function<bool(QStringList *)> LookupListLoader(DatabaseConnection &conn, const LookupList &list);

// Adds the value exactly as given, empty text included, unless the list
// holds it already. A value another workstation added in between is refused
// by the list's unique index: Duplicate too.
Insertion AddLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value);

// Deletes every row holding exactly the value. Waybills naming it keep their
// text.
RowChange DeleteLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value);
