#pragma once

#include "support/sandbox.h"

#include <QtTest>

// Without a console (ctest's pipes, Wine) Qt on Windows sends the test report
// and every message to the debugger only, where nobody reads them.
#ifdef Q_OS_WIN
#define QUILLMONT_TEST_REPORT_TO_STREAMS() qputenv("QT_FORCE_STDERR_LOGGING", "1")
#else
#define QUILLMONT_TEST_REPORT_TO_STREAMS() (void)0
#endif

// Widget tests run offscreen. On Windows that platform reads fonts from one
// folder only, Qt's own by default, which a Qt built without fonts lacks:
// QUILLMONT_TEST_FONTDIR names another, so text sizes come from real fonts.
inline void quillmontPrepareWidgetTest()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR") && qEnvironmentVariableIsSet("QUILLMONT_TEST_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("QUILLMONT_TEST_FONTDIR"));
#endif
}

// Like QTEST_GUILESS_MAIN / QTEST_MAIN, but the sandbox exists before the
// application object, so nothing ever sees the real home or settings.
#define QUILLMONT_TEST_MAIN_IMPL(AppType, TestObject, Prepare)            \
    int main(int argc, char* argv[])                                      \
    {                                                                     \
        QUILLMONT_TEST_REPORT_TO_STREAMS();                               \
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
    QUILLMONT_TEST_MAIN_IMPL(QApplication, TestObject, quillmontPrepareWidgetTest())

// A widget test that also runs as its own child process: started with
// "--child" and arguments, it runs `child` (a function taking the arguments
// after "--child" and returning the exit code) instead of the tests. The
// child keeps the environment, and so the sandbox, of the test that started
// it, and refuses to run outside one.
#define QUILLMONT_WIDGET_TEST_MAIN_WITH_CHILD(TestObject, child)          \
    int main(int argc, char* argv[])                                      \
    {                                                                     \
        if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) {              \
            if (!qEnvironmentVariableIsSet("QUILLMONT_TEST_SANDBOX"))     \
                return 3;                                                 \
            quillmontPrepareWidgetTest();                                 \
            QApplication app(argc, argv);                                 \
            return child(QCoreApplication::arguments().mid(2));           \
        }                                                                 \
        TestSandbox sandbox;                                              \
        quillmontPrepareWidgetTest();                                     \
        QApplication app(argc, argv);                                     \
        TestObject tc;                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                        \
        return QTest::qExec(&tc, argc, argv);                             \
    }
