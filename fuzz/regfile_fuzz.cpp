// Feeds arbitrary bytes to the registry-editor file reader. Whatever it
// accepts must survive a trip through the stand-in registry: the text written
// back must read again and come out the same, and the registry loaded from
// the bytes as its file (which keeps the file's own text of exactly written
// keys) must write what one built from the values writes.
#include "core/portableregistry.h"
#include "core/regfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const RegFile::Document doc = RegFile::parse(bytes);
    if (!doc.ok()) {
        if (doc.errorLine < 1)
            fail("error without a line", doc.error);
        return 0;
    }
    PortableRegistry registry;
    const bool applied = RegFile::apply(doc, registry);
    const QString text = registry.toText();

    PortableRegistry again;
    QString error;
    if (!Registry::importText(again, text, &error))
        fail("written text does not read back", error);
    if (again.toText() != text)
        fail("written text changes on a second trip", text);
    if (RegFile::parse(RegFile::encode(text)).operations.size() != RegFile::parse(text).operations.size())
        fail("encoded text reads differently", text);

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the file", path);
    file.close();
    // Loading refuses a file any of whose changes fails.
    PortableRegistry loaded(path);
    if (loaded.isUsable() != applied)
        fail("the file loads against its changes", loaded.loadError());
    if (applied && loaded.toText() != text)
        fail("the loaded file writes differently", loaded.toText());
    return 0;
}
