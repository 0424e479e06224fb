#pragma once
// A reader for the part of RTF that the conjugation table and the help documents are written
// in: font table with charsets and \fN switching, \fs, colour table, \cf \b \i \ul with their
// 0 forms, \u with the \ucN fallback skipped, \'hh, \tab \par \line \pard \qc \ql \qr \qj,
// escaped \{ \} \\, groups and ignorable {\*...} destinations. Anything else is skipped, so a
// document from another writer shows its text without the formatting we do not know.

#include <string_view>

class QTextDocument;

namespace Rtf {

// Replaces the content of Doc by the document Rtf. \'hh bytes are read as code page 1254 for
// charsets 0 and 162 (the program's ANSI code page is the Turkish one); an escaped LF (\'0A)
// shows as a line break, other escaped control bytes show nothing. Never fails: damaged input
// gives whatever text could be read.
void Read(QTextDocument &Doc, std::string_view Rtf);

} // namespace Rtf
