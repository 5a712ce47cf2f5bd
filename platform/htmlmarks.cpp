/*
 * Turns highlight tags into styled spans by two text substitutions, without parsing the HTML.
 */
#include "platform/htmlmarks.h"

#include <QRegularExpression>

namespace platform {

QString marksAsSpans(const QString& html) {
    if (!html.contains(QLatin1String("<mark"), Qt::CaseInsensitive)) return html;
    // The lookahead keeps what follows the name, so attributes land after the new style; a longer
    // name such as "marker" does not match.
    static const QRegularExpression open(QStringLiteral("<mark(?=[\\s>/])"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression close(QStringLiteral("</mark\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(open, QStringLiteral("<span style=\"background-color:#ffff00\""));
    out.replace(close, QStringLiteral("</span>"));
    return out;
}

}  // namespace platform
