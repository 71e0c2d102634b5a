#pragma once

#include <QGuiApplication>
#include <QTest>

// The main function of a test program that draws without any widgets: fonts
// and painting, and no window.
#define TOVIX_GUI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QGuiApplication app(argc, argv);                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
