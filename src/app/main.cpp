/*
 * Sets up Qt, the program's identity, translation and font, then initializes Application, shows
 * its main window and runs the event loop.
 */
#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char* argv[])
{
    // Qt takes this policy only before the QApplication exists.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    Identity::apply();

    Language::installTranslation(QLocale::system().name());

    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);

    Application::instance()->initialize();
    Application::instance()->showMainWindow();
    return app.exec();
}
