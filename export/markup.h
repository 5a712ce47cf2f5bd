#pragma once

#include <QString>

#include "export/book.h"

// What the XML-based writers share.
namespace exporter::markup {

// Text for XML content or attributes: markup characters escaped, and the
// characters XML cannot hold at all (control characters, lone surrogates,
// U+FFFE/U+FFFF) left out.
QString xml(QStringView text);

// A font family safe inside CSS quotes and XML attributes.
QString family(const QString& name);

// Chapter titles for tables of contents; never empty.
QString shownTitle(const BookChapter& chapter, int number);

}  // namespace exporter::markup
