#pragma once

#include <QByteArray>
#include <QString>

// Code page 936, used where bytes count: the settings file on disk, the
// password scrambler and byte-limited report cells.
QByteArray ToGbk(const QString &text);
QString FromGbk(const QByteArray &bytes);

// Whether every character of text has a GBK encoding, so that it can be
// stored where bytes count and read back the same.
bool FitsGbk(const QString &text);

// The longest leading part of text whose GBK form fits in maxBytes, cut
// between characters, never inside a double-byte character.
QString LeftGbkBytes(const QString &text, int maxBytes);

// The same cut counted in GB18030, GBK's superset in which every character
// has an encoding: characters outside GBK (emoji, rare Han) count 4 bytes.
QString LeftGb18030Bytes(const QString &text, int maxBytes);
