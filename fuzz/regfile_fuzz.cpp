// Feeds arbitrary bytes to the registry-editor file reader. Whatever it
// accepts must survive a trip through the stand-in registry: the text written
// back must read again and come out the same.
#include "core/portableregistry.h"
#include "core/regfile.h"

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
    RegFile::apply(doc, registry);
    const QString text = registry.toText();

    PortableRegistry again;
    QString error;
    if (!Registry::importText(again, text, &error))
        fail("written text does not read back", error);
    if (again.toText() != text)
        fail("written text changes on a second trip", text);
    if (RegFile::parse(RegFile::encode(text)).operations.size() != RegFile::parse(text).operations.size())
        fail("encoded text reads differently", text);
    return 0;
}
