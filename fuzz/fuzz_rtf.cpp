// Fuzzes the RTF reader: any bytes must read without a crash or a hang, and
// what was read must survive the writer: written, read back and written
// again, it gives the same document and the same bytes, without warnings.
#include <QByteArray>
#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>

#include "formats/rtfreader.h"
#include "formats/rtfwriter.h"
#include "tests/formats/documentsummary.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_rtf: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Documents and fonts need a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Input that is not RTF is read as the body of a document, so every
    // input reaches the parser.
    if (!formats::isRtf(bytes)) bytes.prepend("{\\rtf1 ");

    QTextDocument first;
    check(formats::readRtf(bytes, &first).isRtf, "not read as RTF");

    const QByteArray written = formats::writeRtf(first);
    QTextDocument second;
    const formats::RtfReadResult again = formats::readRtf(written, &second);
    check(again.isRtf && again.warnings.isEmpty(), "our own file gave warnings");
    if (documentSummary(second) != documentSummary(first)) {
        std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n",
                     qPrintable(documentSummary(first).join(u'\n')),
                     qPrintable(documentSummary(second).join(u'\n')));
        check(false, "document changed by writing and reading");
    }
    check(formats::writeRtf(second) == written, "second write differs");
    return 0;
}
