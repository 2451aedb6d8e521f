#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"
#include "gui/shell/mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>

#include <thread>

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#endif

namespace {

QFont applicationFont()
{
    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // The font database loads while the window is made; the window's first
    // text waits only for what is left of it. Measuring in the application's
    // font there also finds the stand-ins of a family the system lacks, a
    // search through every font that is made once for all threads.
    std::thread fontLoader([] { QFontMetrics(applicationFont()).height(); });
#ifdef QT_DBUS_LIB
    // Qt's accessibility bridge connects to the session bus when the first
    // label is made and waits for it; connecting here overlaps that wait with
    // making the window.
    std::thread busConnector([] { QDBusConnection::sessionBus(); });
#endif
    Identity::apply();

    Language::installTranslation(QLocale::system().name());

    QApplication::setFont(applicationFont());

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
