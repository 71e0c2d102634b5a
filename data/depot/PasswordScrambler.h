#pragma once

#include <QString>

// The key the program scrambles and unscrambles stored passwords with.
inline constexpr quint16 PasswordScrambleKey = 3407;

// Reversible scrambling of a password's GBK bytes: a running-key XOR stream
// followed by two letters per byte ("L" to "e").
QString ScramblePassword(const QString &text, quint16 key);
QString UnscramblePassword(const QString &text, quint16 key);
