#pragma once

#include "LookupLists.h"

#include <QString>

// What tells the four reference-list windows apart: the list they keep, the
// noun their captions are made of ("发往地点" gives the caption, the label
// "发往地点：" and the buttons "增加发往地点" and "删除发往地点"), the id of
// their value box, where the add button stands, and whether it is the
// default button that Enter presses.
struct LookupListKind {
    LookupList list;
    const char *noun;
    int boxId;
    int addButtonX;
    bool addIsDefault;

    QString Noun() const { return QString::fromUtf8(noun); }
};
