/*
 * Cuts a flat list of paragraphs into chapters and scenes. split() first finds the two highest
 * heading levels in use, then goes through the paragraphs in order and tells a Splitter where a
 * chapter or scene starts and what is text. The Splitter holds one open scene and files it under
 * the last chapter when the next chapter or scene begins, so finish() must come last to close the
 * final one.
 */
#include "import/split.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace importer {

// Compares with splitRuleName(), so both directions share one spelling. Case and outer spaces are
// ignored; an unknown name gives nullopt, not Auto.
std::optional<SplitRule> splitRuleNamed(const QString& name) {
    for (SplitRule r : {SplitRule::Auto, SplitRule::Headings, SplitRule::Breaks, SplitRule::None})
        if (splitRuleName(r) == name.trimmed().toLower()) return r;
    return std::nullopt;
}

QString splitRuleName(SplitRule rule) {
    switch (rule) {
        case SplitRule::Headings:
            return QStringLiteral("headings");
        case SplitRule::Breaks:
            return QStringLiteral("breaks");
        case SplitRule::None:
            return QStringLiteral("none");
        case SplitRule::Auto:
            break;
    }
    return QStringLiteral("auto");
}

// The whole line has to fit: "Chapter 7: The Road" and "Part twenty-one" pass, while "Part two of
// the plan" fails because only punctuation may follow the number. Roman numerals are checked by
// letter, not by order.
bool isChapterLine(const QString& text) {
    // A short line: the word, a number in figures, Roman numerals or words,
    // and at most a title after a colon, full stop or dash.
    static const QRegularExpression chapter(
        QStringLiteral(
            "^(chapter|part|book)\\s+(\\d{1,4}|[ivxlcdm]{1,8}|((one|two|three|four|five|six|seven|"
            "eight|nine|ten|eleven|twelve|thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|"
            "nineteen|twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety|hundred)[\\s-]*){1,4})"
            "\\s*([.:\u2013\u2014-](\\s*\\S.{0,60})?)?$|^(prologue|epilogue|interlude)([.:"
            "\u2013\u2014-]"
            "\\s*\\S.{0,60})?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    return t.size() <= 80 && chapter.match(t).hasMatch();
}

// "* * *" counts at any alignment, since spaces are ignored and the rest are marks. "---" counts
// only when centred, as the hyphen is not a listed mark, and "- 5 -" does not count because of its
// digit.
bool isSceneBreak(const Paragraph& p) {
    const QString t = p.text().trimmed();
    if (t.isEmpty() || t.size() > 20) return false;
    static const QString marks = QStringLiteral("*#~\u2042\u2217\u00a7\u2022\u00b7\u2766\u2767");
    bool onlyMarks = true, anyLetter = false;
    for (QChar c : t) {
        if (c.isLetterOrNumber()) anyLetter = true;
        if (!c.isSpace() && !marks.contains(c)) onlyMarks = false;
    }
    if (onlyMarks) return true;
    // An ornament of any symbols, set apart by its centring.
    return !anyLetter && p.align == Align::Centre;
}

namespace {

QString nameOf(const Paragraph& p) {
    return p.text().simplified().left(100);
}

class Splitter {
public:
    Splitter(SplitRule rule, const QString& untitled) : rule_(rule), untitled_(untitled) {}

    void chapter(const QString& name, bool fromHeading = false) {
        // Closing first files the open scene under the chapter it belongs to; after the push it
        // would land in the new one.
        closeScene();
        chapters_.push_back(ChapterDraft{name, fromHeading, {}, {}});
        count();
    }
    void scene(const QString& name) {
        // An open scene needs a chapter to be filed under, so the untitled one is made before the
        // scene opens.
        if (chapters_.empty()) chapter(untitled_);
        closeScene();
        open_ = SceneDraft{name, {}, {}};
    }
    void text(const Paragraph& p) {
        if (!open_) {
            if (p.text().trimmed().isEmpty() && !p.pageBreakBefore) return;
            scene(QString());
        }
        open_->paragraphs.push_back(p);
    }
    std::vector<ChapterDraft> finish() {
        closeScene();
        // A chapter named by a heading keeps one scene even when empty.
        for (ChapterDraft& c : chapters_)
            if (c.scenes.empty()) c.scenes.push_back(SceneDraft{});
        return std::move(chapters_);
    }

private:
    // Blank paragraphs at both ends are trimmed, then an unnamed scene with nothing left is
    // dropped. Two breaks in a row therefore leave no empty scene between them, while a scene
    // named by a heading stays even without text.
    void closeScene() {
        if (!open_) return;
        auto& ps = open_->paragraphs;
        while (!ps.empty() && ps.back().text().trimmed().isEmpty()) ps.pop_back();
        const auto first = std::find_if(
            ps.begin(), ps.end(), [](const Paragraph& p) { return !p.text().trimmed().isEmpty(); });
        ps.erase(ps.begin(), first);
        if (!ps.empty() || !open_->name.isEmpty()) {
            if (chapters_.empty()) chapter(untitled_);
            chapters_.back().scenes.push_back(std::move(*open_));
            count();
        }
        open_.reset();
    }
    void count() {
        // Chapters and scenes share this count: the 9,000th passes, the next one throws.
        if (++sections_ > MaxSections)
            throw ImportError(
                QCoreApplication::translate("Importer",
                                            "More than %1 chapters and scenes were found, more "
                                            "than a project holds; try another split rule.")
                    .arg(MaxSections));
    }

    SplitRule rule_;
    QString untitled_;
    std::vector<ChapterDraft> chapters_;
    std::optional<SceneDraft> open_;
    int sections_ = 0;
};

}  // namespace

std::vector<ChapterDraft> split(const Source& source, SplitRule rule, const QString& untitled) {
    Splitter out(rule, untitled);
    if (rule == SplitRule::None) {
        out.chapter(source.title.isEmpty() ? untitled : source.title);
        for (const Paragraph& p : source.paragraphs) out.text(p);
        return out.finish();
    }
    // The top level is the highest the source uses; the next one down
    // divides chapters into scenes.
    int top = 0, second = 0;
    // With levels 2, 3 and 5 in use, top becomes 2 and second 3, and level 5 headings divide
    // nothing. Headings without text are ignored, so an empty one cannot claim the top level.
    for (const Paragraph& p : source.paragraphs)
        if (p.heading > 0 && (top == 0 || p.heading < top) && !p.text().trimmed().isEmpty())
            top = p.heading;
    for (const Paragraph& p : source.paragraphs)
        if (p.heading > top && (second == 0 || p.heading < second) && !p.text().trimmed().isEmpty())
            second = p.heading;
    const bool guessChapters = rule != SplitRule::Headings;
    const bool headingScenes = rule != SplitRule::Breaks;
    const bool breakScenes = rule != SplitRule::Headings;
    int blanks = 0;
    for (const Paragraph& p : source.paragraphs) {
        const QString text = p.text();
        const bool blank = text.trimmed().isEmpty();
        blanks = blank ? blanks + 1 : 0;
        if (blank && p.heading > 0 && breakScenes) {
            // "#" alone reads as an empty heading in Markdown: a scene break.
            out.scene(QString());
            continue;
        }
        if (blank) {
            // In a gap of three blanks, the first is stored and later trimmed by closeScene(), the
            // second opens a scene and the third is dropped. Testing for exactly 2 gives one break
            // however long the gap.
            if (breakScenes && blanks == 2) out.scene(QString());
            if (blanks >= 2 && breakScenes) continue;
            out.text(p);
            continue;
        }
        // Chapter tests come before scene tests. Under Auto, a level 2 heading "Chapter 7" below a
        // level 1 "Part One" still becomes a scene, since the chapter line guess looks only at
        // body text.
        if (p.heading > 0 && p.heading == top) {
            out.chapter(nameOf(p), true);
        } else if (p.heading == 0 && guessChapters && isChapterLine(text)) {
            out.chapter(nameOf(p), true);
        } else if (p.heading > 0 && p.heading == second && headingScenes) {
            out.scene(nameOf(p));
        } else if (breakScenes && isSceneBreak(p)) {
            out.scene(QString());
        } else {
            out.text(p);
        }
    }
    return out.finish();
}

}  // namespace importer
