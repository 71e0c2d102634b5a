#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// Malformed settings files for the connect path: random bytes, and sound
// files of every database type cut short, with flipped bits, NUL bytes,
// overlong values, other encodings or a misspelt type name.
QByteArray MalformedConfig(QRandomGenerator &random);
