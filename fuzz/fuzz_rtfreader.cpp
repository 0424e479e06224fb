// The RTF reader on arbitrary documents: a help file or conjugation table from elsewhere
// shows what it can and never crashes or hangs. An input that does not start with "{" is
// also taken as conjugation-table markup and goes through the RTF writer first, as the
// window shows a table.

#include "rtfreader.h"
#include "util/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    // Text layout needs an application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication App(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view Input(reinterpret_cast<const char *>(data), size);
    QTextDocument Doc;
    Doc.setUndoRedoEnabled(false);
    Rtf::Read(Doc, Input);
    Doc.toPlainText();
    if (!Input.starts_with('{')) {
        Rtf::Read(Doc, Util::MarkupToRtf(Input, Util::ConjugationCodes, Util::ConjugationColours,
                                         "Arial", 162));
        Doc.toPlainText();
    }
    return 0;
}
