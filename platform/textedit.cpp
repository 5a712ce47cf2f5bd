#include "platform/textedit.h"

#include <algorithm>

#include "platform/htmlmarks.h"

namespace platform {

std::unique_ptr<QMimeData> pastableCopy(const QMimeData* source) {
    if (!source) return nullptr;
    // One look at what is offered; every later question goes to this list,
    // not back to the owner.
    const QStringList offered = source->formats();
    if (offered.isEmpty()) return nullptr;
    auto copy = std::make_unique<QMimeData>();
    const QString markdown = QStringLiteral("text/markdown");
    const QString richText = QStringLiteral("application/x-qrichtext");
    // The control reads Markdown only when it is the first format offered.
    if (offered.first() == markdown) {
        const QByteArray data = source->data(markdown);
        if (!data.isEmpty()) copy->setData(markdown, data);
    }
    if (offered.contains(richText)) {
        const QByteArray data = source->data(richText);
        if (!data.isEmpty()) copy->setData(richText, data);
    }
    // html() and text() rather than the raw bytes: they decode what the
    // platform delivers (UTF-16 HTML, legacy X11 text targets).
    if (offered.contains(QLatin1String("text/html"))) {
        const QString html = source->html();
        if (!html.isEmpty()) copy->setHtml(marksAsSpans(html));
    }
    // text() also reads "text/plain;charset=utf-8", which some programs offer alone.
    const bool hasText = std::any_of(offered.begin(), offered.end(), [](const QString& f) {
        return f.startsWith(QLatin1String("text/plain"));
    });
    if (hasText) {
        const QString text = source->text();
        if (!text.isEmpty()) copy->setText(text);
    }
    if (copy->formats().isEmpty()) return nullptr;
    return copy;
}

bool TextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && QTextEdit::canInsertFromMimeData(source);
}

void TextEdit::insertFromMimeData(const QMimeData* source) {
    if (const auto copy = pastableCopy(source)) QTextEdit::insertFromMimeData(copy.get());
}

bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (const auto copy = pastableCopy(source)) QPlainTextEdit::insertFromMimeData(copy.get());
}

}  // namespace platform
