#pragma once

#include <QFont>

// The font dialogs are laid out with: a face that has the Chinese glyphs at
// the template's point size, so that dialog units and text agree.
QFont DialogFont(int pointSize);
