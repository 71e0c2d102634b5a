#pragma once

#include "MessageBox.h"

#include <QApplication>
#include <QTest>

// The main function of a test program: one test class, with the program's
// own message box installed as at start-up, so that a test without a
// message recorder meets the real box.
#define TOVIX_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        InstallMessageBox();                                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
