#pragma once

#include <QString>

namespace platform {

// `html` with its <mark> elements as spans with a yellow background (a
// mark's own style still applies over it): Qt's HTML reader knows no <mark>,
// which browsers and our own exports use for highlighted text.
QString marksAsSpans(const QString& html);

}  // namespace platform
