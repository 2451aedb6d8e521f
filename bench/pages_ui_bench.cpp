// How fast the cleaning page shows a large scan result: building the rows of
// a 200-category result, and unfolding one category of 100,000 items; and
// how long a new scan holds the GUI thread when the last one found 200,000.
// Run: build/bench/pages_ui_bench [--styled]

#include "gui/common/palette.h"
#include "engine/cleanengine.h"
#include "gui/pages/basepage.h"
#include "gui/pages/categorywidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Its scan hands back a prepared result at once; it never cleans.
class StaticEngine : public CleanEngine
{
public:
    ~StaticEngine() override { stopWorker(); }
    QList<CleanCategory> prepared;
    // When set, each scan makes its items anew instead of sharing prepared's,
    // so that dropping them frees them.
    std::function<QList<CleanCategory>()> make;

protected:
    void doScan() override { result().categories = make ? make() : prepared; }
    void doClean() override {}
};

const char* const kIds[] = {"temp_files", "log_files", "cache", "google_chrome_cookies", "invalid_com", "unknown_rule"};

CleanCategory category(int index, int items)
{
    CleanCategory c(QLatin1String(kIds[index % 6]) + QString::number(index % 2 ? index : 0),
                    QStringLiteral("Category %1").arg(index));
    c.items.reserve(items);
    for (int i = 0; i < items; ++i)
        c.items.append(CleanItem(QStringLiteral("file_%1.tmp").arg(i),
                                 QStringLiteral("C:/Users/someone/AppData/Local/Temp/%1/file_%2.tmp").arg(index).arg(i), 4096 + i));
    return c;
}

// "median X ms, best Y ms"
QString figures(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return QStringLiteral("median %1 ms, best %2 ms").arg(values.at(values.size() / 2), 0, 'f', 1).arg(values.first(), 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int runs = 21;

    StaticEngine engine;
    for (int i = 0; i < 200; ++i)
        engine.prepared.append(category(i, 50));
    BasePage page;
    page.resize(1000, 700);
    // As inside the main window, which sets the program's style sheet.
    const bool styled = app.arguments().contains(QStringLiteral("--styled"));
    if (styled)
        page.setStyleSheet(Palette::styleSheet());
    out << (styled ? "with" : "without") << " the program's style sheet\n";
    // Timed from the engine's end of scan to the page's, as after a real
    // scan: the rows of the previous result are gone by then.
    QElapsedTimer timer;
    QObject::connect(&engine, &CleanEngine::scanFinished, [&] { timer.start(); });
    page.setEngine(&engine);
    page.show();
    QCoreApplication::processEvents();

    QList<double> build;
    QList<double> buildShown;
    for (int run = 0; run < runs; ++run) {
        bool built = false;
        const auto connection = QObject::connect(&page, &BasePage::scanFinished, [&] {
            build.append(timer.nsecsElapsed() / 1e6);
            built = true;
        });
        engine.startScan();
        while (!built)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
        // Until the rows are laid out and painted.
        QCoreApplication::processEvents();
        page.repaint();
        buildShown.append(timer.nsecsElapsed() / 1e6);
    }
    out << "200 categories x 50 items, rows built: " << figures(build) << "; laid out and painted: " << figures(buildShown)
        << " (" << runs << " runs, " << page.rows().size() << " rows)\n";

    engine.result().categories = {category(0, 100000)};
    QList<double> unfold;
    for (int run = 0; run < runs; ++run) {
        page.onScanFinished(engine.result());
        QCoreApplication::processEvents();
        CategoryWidget* row = page.rows().first();
        timer.start();
        row->onHeaderClicked();
        QCoreApplication::processEvents();
        page.repaint();
        unfold.append(timer.nsecsElapsed() / 1e6);
    }
    out << "1 category x 100000 items, unfold to first rows painted: " << figures(unfold) << " (" << runs << " runs, "
        << page.rows().first()->loadedCount() << " rows made)\n";

    CategoryWidget* row = page.rows().first();
    timer.start();
    for (int i = 0; i < 10; ++i)
        row->onLoadMoreClicked();
    QCoreApplication::processEvents();
    out << "100 more rows by load more: " << timer.nsecsElapsed() / 1e6 << " ms\n";

    engine.make = [] { return QList<CleanCategory>{category(0, 200000)}; };
    const auto scanned = [&] {
        bool built = false;
        const auto connection = QObject::connect(&page, &BasePage::scanFinished, [&] { built = true; });
        while (!built)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
    };
    engine.startScan();
    scanned();
    QList<double> restart;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        engine.startScan();
        restart.append(timer.nsecsElapsed() / 1e6);
        scanned();
    }
    out << "new scan over a result of 200000 items, GUI thread held: " << figures(restart) << " (" << runs << " runs)\n";
    return 0;
}
