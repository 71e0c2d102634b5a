#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DatabaseConnection;
enum class Insertion;
enum class RowChange;

// One of the four reference lists: a table of one text column whose values
// the windows offer as choices.
struct LookupList {
    const char *table;
    const char *column;
};

inline constexpr LookupList Destinations{"TX_Site", "FWDD"};
inline constexpr LookupList GoodsNames{"TX_Spec", "GGMC"};
inline constexpr LookupList PayMethods{"TX_Pay", "FKFS"};
inline constexpr LookupList PickupStates{"TX_Take", "ISTAKE"};

// Every value of the list in the order the database gives them
// ("SELECT FWDD FROM TX_Site" and the like).
bool LoadLookupList(DatabaseConnection &conn, const LookupList &list, QStringList *values);

// LoadLookupList for that list, to hand to a box that fills itself; it reads
// through conn, which must outlive it.
std::function<bool(QStringList *)> LookupListLoader(DatabaseConnection &conn, const LookupList &list);

// Adds the value exactly as given, empty text included, unless the list
// holds it already ("SELECT * FROM TX_Site where FWDD='%s'", then
// "INSERT INTO TX_Site(FWDD) VALUES('%s')"). A value another workstation
// added in between is refused by the list's unique index: Duplicate too.
Insertion AddLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value);

// Deletes every row holding exactly the value ("delete FROM TX_Site WHERE
// FWDD='%s'"). Waybills naming it keep their text.
RowChange DeleteLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value);
