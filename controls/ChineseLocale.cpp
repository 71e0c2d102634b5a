/*
 * Sets Simplified Chinese as Qt's default locale and installs Qt's qtbase translation for it, with
 * app as the translator's parent.
 */
#include "ChineseLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

bool UseChineseLocale(QCoreApplication *app)
{
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    QLocale::setDefault(chinese);
    // The C numeric rules keep the C library's number formatting and parsing with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    auto *translator = new QTranslator(app);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
