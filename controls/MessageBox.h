#pragma once

#include "MessageSeam.h"

// The real message box, modal to its owner (or application-modal without
// one), with Chinese button captions; when it closes, the window that was
// active gets the focus back.
MessageAnswer ShowMessageBox(const MessageRequest &request);

// Makes the real message box show every message of the program.
void InstallMessageBox();
