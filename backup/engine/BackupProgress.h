#pragma once

#include <QtGlobal>

#include <functional>

// Called now and then while a backup runs, with how much is done out of
// total; a total of 0 means the size is not known beforehand (done then
// counts the bytes written so far). The window uses it to show progress and
// to stay responsive.
using BackupProgress = std::function<void(qint64 done, qint64 total)>;
