#pragma once

class QString;
class QWidget;

// Asks before a window closes on what the clerk has not stored yet: the
// loss ("…，关闭窗口将放弃这些修改。"), then "确定要关闭吗？", under "提示：" with
// 否 as the answer Enter gives. Returns whether the clerk answered 是.
bool ConfirmClose(QWidget *owner, const QString &loss);
