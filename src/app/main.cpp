#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"
#include "gui/shell/mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

#include <thread>

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#endif

int main(int argc, char* argv[])
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // The font database loads while the window is made; the window's first
    // text waits only for what is left of it.
    std::thread fontLoader([] { QFontDatabase::families(); });
#ifdef QT_DBUS_LIB
    // Qt's accessibility bridge connects to the session bus when the first
    // label is made and waits for it; connecting here overlaps that wait with
    // making the window.
    std::thread busConnector([] { QDBusConnection::sessionBus(); });
#endif
    Identity::apply();

    Language::installTranslation(QLocale::system().name());

    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);

    Application::instance()->prepare();
    Application::instance()->showMainWindow();
    // The icons are first needed when the window paints; drawn earlier, their
    // thread only took time from the window's own making.
    MainWindow::drawIconsAhead();
    const int code = app.exec();
    fontLoader.join();
#ifdef QT_DBUS_LIB
    busConnector.join();
#endif
    return code;
}
