#pragma once

#include "MessageSeam.h"
#include "MessageTitles.h"

#include <QString>

class QWidget;
enum class Insertion;
enum class RowChange;

// The messages the reference-data windows share. The outcome of an action
// is told under "提示：" (full-width colon); a check that stops an action
// under "提示:" (ASCII colon), as each window's messages have always read.

// An outcome without an icon: "数据添加成功!", "不能重复添加数据!".
void TellNotice(QWidget *owner, const QString &text);

// A check that stops an action, with the information icon unless told.
void TellCheck(QWidget *owner, const QString &text, MessageIcon icon = MessageIcon::Information);

// How a duplicate that an add refused is told: as a check or as an outcome.
enum class DuplicateTold { AsCheck, AsNotice };

// How an add went: its success message, or the duplicate's text. A failure
// has been reported already. Returns false when the add failed, so the list
// is shown again only when the database answered.
bool TellAddition(QWidget *owner, Insertion outcome, const QString &duplicateText,
                  DuplicateTold told = DuplicateTold::AsCheck);

// How an update or a delete went: its success message, or that it matched
// no row and nothing was changed. A failure has been reported already.
// Returns whether rows were changed.
bool TellChanged(QWidget *owner, RowChange change);
bool TellDeleted(QWidget *owner, RowChange change);

// The noun and the name in quotation marks: 用户“admin”.
QString Named(const QString &noun, const QString &name);

// Asks whether to delete what is named ("发往地点“北京”"), with 否 as the
// answer Enter gives. Returns whether the user answered 是.
bool ConfirmDelete(QWidget *owner, const QString &what);
