/*
 * Walks a folder tree with several workers on one shared list. Each takes a folder, reads it
 * through detail::readFolder with the mutex released, then adds the sub-folders found under the
 * lock again.
 */
#include "largefiles/filewalk.h"

#include <QDir>
#include <QFileInfo>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace FileWalk {

QString File::path() const
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name() : folder + QLatin1Char('/') + name();
}

void walk(const QString& root, Visitor& visitor, int threads)
{
    using detail::Folder;
    if (root.isEmpty())
        return;

    std::mutex mutex;
    std::condition_variable wake;
    // A stack keeps the walk depth-first, so the pending list stays small.
    std::vector<Folder> pending;
    int busy = 0;
    pending.push_back(Folder{QDir::cleanPath(QFileInfo(root).absoluteFilePath()), nullptr, false});

    auto work = [&] {
        std::vector<Folder> found;
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            // An empty list alone is not the end, since a folder still being read may add more;
            // only with busy at 0 is the walk complete.
            wake.wait(lock, [&] { return !pending.empty() || busy == 0 || visitor.stopRequested(); });
            if (pending.empty() || visitor.stopRequested())
                break;
            const Folder folder = std::move(pending.back());
            pending.pop_back();
            ++busy;
            lock.unlock();
            found.clear();
            detail::readFolder(folder, visitor, found);
            lock.lock();
            --busy;
            for (Folder& sub : found)
                pending.push_back(std::move(sub));
            if (!found.empty() || busy == 0)
                wake.notify_all();
        }
        wake.notify_all();
    };

    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread works too: 4 threads means three helpers, and 1 or
    // less means none.
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace FileWalk
