#pragma once

#include <QStringList>

class QTextDocument;

// A document as lines of text a test can compare and print: one line per
// paragraph with its format, then one per run of equally formatted text.
// Formats are as Qt draws them (the document's default font resolved), so
// documents that look and edit the same compare equal however their
// fragments are split.
//
//   P left i=-10 o=-10 m=0/0 mark=[Tahoma 8]
//   P center i=0 o=10 m=13.33/0 list=1 top=12 bottom=0 pagebreak mark=[...]
//     "Hello" Tahoma 8 b i u s #ff0000 sup bg=#ffff00
QStringList documentSummary(const QTextDocument& document);
