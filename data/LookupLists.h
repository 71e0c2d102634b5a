#pragma once

#include <QString>
#include <QStringList>

class AdoConn;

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
bool LoadLookupList(AdoConn &conn, const LookupList &list, QStringList *values);
