#pragma once

// The text the kill test's worker writes into each scene, and the checks
// of what survives: every scene's text is always a beginning of its stream,
// so what reached the disk can be compared with what was typed.

#include <QString>
#include <random>

namespace killtest {

// The first `length` characters of scene `id`'s stream. It opens with
// characters the RTF writer must escape as Unicode and goes on with words
// a keyboard types (Latin-1, some accented), commas and new paragraphs.
inline QString streamText(int id, qsizetype length) {
    static const char* const words[] = {
        "the", "quill",   "Zo\xc3\xab", "caf\xc3\xa9", "river", "na\xc3\xafve", "said", "night",
        "Ana", "lantern", "{brace}",    "back\\slash", "door",  "slowly",       "and"};
    QString text = QStringLiteral("\u0413\u043b\u0430\u0432\u0430 %1 \u2014 ").arg(id);
    std::mt19937 rng(std::uint32_t(id) * 7919u + 1u);
    while (text.size() < length) {
        text += QString::fromUtf8(words[rng() % std::size(words)]);
        const auto r = rng() % 24;
        text += r == 0 ? QStringLiteral("\n") : r < 3 ? QStringLiteral(", ") : QStringLiteral(" ");
    }
    return text.left(length);
}

}  // namespace killtest
