#pragma once

#include <QByteArray>

#include <pugixml.hpp>

// XML parts of a package to and from their bytes, unindented and as UTF-8.

bool ParseXml(const QByteArray &bytes, pugi::xml_document *document);
QByteArray XmlBytes(const pugi::xml_document &document);
