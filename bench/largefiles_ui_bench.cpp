// Results screen of the large file page with many files: time from the end
// of a scan to the first painted frame, the cost of a scrolled frame, and
// memory. Runs on the offscreen platform unless QT_QPA_PLATFORM says other.
//
//   largefiles_ui_bench [files=5000] [frames=300]

#include "gui/common/palette.h"
#include "gui/largefiles/largefilepage.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Resident memory in KiB; 0 where /proc is missing.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // Files under /proc report a size of zero, so the text is read to its end in one go and then
    // split, not looped over with atEnd().
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // From "VmRSS:   20480 kB", mid(6) drops the label, trimming leaves "20480 kB", and the
        // first word gives 20480.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

QList<LargeFileInfo> fakeResults(int count)
{
    static const char* const kinds[][2] = {{"video", "mp4"}, {"audio", "flac"}, {"archive", "zip"},
                                           {"image", "psd"}, {"document", "pdf"}, {"other", "bin"}};
    // The fixed seed gives the same sizes on every run, so runs can be compared.
    QRandomGenerator random(42);
    QList<LargeFileInfo> files;
    files.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto& kind = kinds[i % 6];
        LargeFileInfo info;
        // The remainders by 97 and 40 pair up anew for 3,880 files before a folder repeats. The
        // last part is 0 to 39 letters long, so path lengths vary: file 100 lies in "folder 3"
        // under 20 letters.
        info.folderPath = QStringLiteral("C:/Users/bench/Projects/folder %1/%2").arg(i % 97).arg(QString(int(i % 40), QLatin1Char('d')));
        info.fileName = QStringLiteral("file_%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(QLatin1String(kind[1]));
        info.filePath = info.folderPath + QLatin1Char('/') + info.fileName;
        // Sizes run from 50 MiB to 4,049 MiB in whole MiB. The cast comes before the product
        // because 3999 * 1048576 does not fit a signed 32-bit int.
        info.size = 52428800 + qint64(random.bounded(4000)) * 1048576;
        info.fileType = QLatin1String(kind[0]);
        info.lastModified = QDateTime::currentDateTime();
        files.append(info);
    }
    return files;
}

// Counts paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget still paints itself, within the same event loop
        // pass that raised the count.
        return false;
    }
};

// Runs the event loop until the widget has painted once more.
void waitForPaint(PaintCounter& counter)
{
    // Paints before this call do not count. A widget that never repaints ends the wait after 60
    // seconds instead of hanging the run.
    const int before = counter.paints;
    QElapsedTimer guard;
    guard.start();
    while (counter.paints == before && guard.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform plugin is chosen when QApplication is constructed, so this has to come first.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 5000;
    const int frames = argc > 2 ? QByteArray(argv[2]).toInt() : 300;

    // The page as the main window holds it: in the page stack, under the
    // global style sheet.
    QWidget host;
    host.setObjectName(QStringLiteral("pageStack"));
    host.setStyleSheet(Palette::styleSheet());
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new LargeFilePage(&host);
    layout->addWidget(page);
    host.resize(730, 610);
    host.show();
    // The empty page gets its first events handled here, before the counter and the timer exist.
    QCoreApplication::processEvents();

    QAbstractScrollArea* area = page->resultsView();
    PaintCounter counter;
    // A scroll area's contents are painted on its viewport, so the paint events arrive there and
    // not at the area itself.
    area->viewport()->installEventFilter(&counter);

    QList<LargeFileInfo> files = fakeResults(count);
    qint64 total = 0;
    for (const LargeFileInfo& info : std::as_const(files))
        total += info.size;

    // Read after the file list is made, so the list's own memory is not charged to the page.
    const qint64 memoryBefore = residentKiB();
    QElapsedTimer timer;
    timer.start();
    page->showResults(files, int(files.size()), total);
    const double handled = timer.nsecsElapsed() / 1e6;
    waitForPaint(counter);
    const double firstFrame = timer.nsecsElapsed() / 1e6;
    const qint64 memoryShown = residentKiB();

    QScrollBar* bar = area->verticalScrollBar();
    QList<double> frameTimes;
    const int step = 60;  // one wheel notch of three lines
    for (int i = 0; i < frames; ++i) {
        int next = bar->value() + step;
        // A step past the end goes back to the top: with a maximum of 1000, 960 is followed by 0.
        if (next > bar->maximum())
            next = 0;
        timer.restart();
        bar->setValue(next);
        waitForPaint(counter);
        frameTimes.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(frameTimes.begin(), frameTimes.end());
    double sum = 0;
    for (double t : std::as_const(frameTimes))
        sum += t;
    const qint64 memoryScrolled = residentKiB();

    timer.restart();
    page->onBackClicked();
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() deletions pending here, so they are sent by hand to
    // count towards the time back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double back = timer.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "files: " << count << ", scroll frames: " << frames << " of " << step << " px\n";
    out << "scan end handled: " << QString::number(handled, 'f', 1) << " ms\n";
    out << "first painted frame: " << QString::number(firstFrame, 'f', 1) << " ms after the scan end\n";
    // With no scroll frames the mean would divide by zero and the lookups would have no element to
    // read.
    if (!frameTimes.isEmpty()) {
        out << "scrolled frame: mean " << QString::number(sum / frameTimes.size(), 'f', 2) << " ms, median "
            << QString::number(frameTimes.at(frameTimes.size() / 2), 'f', 2) << " ms, 95th percentile "
            << QString::number(frameTimes.at(frameTimes.size() * 95 / 100), 'f', 2) << " ms, worst "
            << QString::number(frameTimes.last(), 'f', 2) << " ms\n";
    }
    out << "resident memory: " << memoryBefore / 1024 << " MiB before, +" << (memoryShown - memoryBefore) / 1024
        << " MiB shown, +" << (memoryScrolled - memoryBefore) / 1024 << " MiB after scrolling\n";
    out << "back to setup: " << QString::number(back, 'f', 1) << " ms\n";
    return 0;
}
