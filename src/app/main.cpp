#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

#include <thread>

int main(int argc, char* argv[])
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // The font database loads while the window is made; the window's first
    // text waits only for what is left of it.
    std::thread fontLoader([] { QFontDatabase::families(); });
    Identity::apply();

    Language::installTranslation(QLocale::system().name());

    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);

    Application::instance()->prepare();
    Application::instance()->showMainWindow();
    const int code = app.exec();
    fontLoader.join();
    return code;
}
