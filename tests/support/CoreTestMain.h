#pragma once

#include <QCoreApplication>
#include <QTest>

// The main function of a test program that runs without any windows: Qt Core
// alone, so that what it tests is shown to need nothing more.
#define TOVIX_CORE_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
