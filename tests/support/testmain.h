#pragma once

#include "support/sandbox.h"

#include <QtTest>

// Like QTEST_GUILESS_MAIN / QTEST_MAIN, but the sandbox exists before the
// application object, so nothing ever sees the real home or settings.
#define QUILLMONT_TEST_MAIN_IMPL(AppType, TestObject, Prepare)            \
    int main(int argc, char* argv[])                                      \
    {                                                                     \
        TestSandbox sandbox;                                              \
        Prepare;                                                          \
        AppType app(argc, argv);                                          \
        TestObject tc;                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                        \
        return QTest::qExec(&tc, argc, argv);                             \
    }

#define QUILLMONT_TEST_MAIN(TestObject) QUILLMONT_TEST_MAIN_IMPL(QCoreApplication, TestObject, (void)0)

// For widget tests: include <QApplication> before this header.
#define QUILLMONT_WIDGET_TEST_MAIN(TestObject)                            \
    QUILLMONT_TEST_MAIN_IMPL(QApplication, TestObject,                    \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                \
            qputenv("QT_QPA_PLATFORM", "offscreen"))
