#include "editor/textmarks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace editor {
namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double minRatio) {
    if (!colour.isValid() || !background.isValid() || contrastRatio(colour, background) >= minRatio)
        return colour;
    // Towards whichever end, white or black, stands out more from the page;
    // in small steps, so the colour keeps as much of its hue as it can.
    const QColor end = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    const QColor from = colour.toRgb();
    QColor out = from;
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        out =
            QColor::fromRgbF(float(from.redF() + (end.redF() - from.redF()) * t),
                             float(from.greenF() + (end.greenF() - from.greenF()) * t),
                             float(from.blueF() + (end.blueF() - from.blueF()) * t), from.alphaF());
        if (contrastRatio(out, background) >= minRatio) break;
    }
    return out;
}

// --- MarkRules

MarkRules::MarkRules(QObject* parent) : QObject(parent) {
    misspelt_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt_.setUnderlineColor(Qt::red);
    loadPoll_.setInterval(10);
    connect(&loadPoll_, &QTimer::timeout, this, [this] {
        if (!loading_.valid() ||
            loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        loadPoll_.stop();
        std::shared_ptr<Hunspell> read = loading_.get();  // leaves loading_ invalid
        if (loadingDictionary_.name.isEmpty()) return;    // no longer wanted
        if (loadingDictionary_.dicPath != reading_) {
            // Another was chosen while this one was read; text wants that one.
            startReading();
            return;
        }
        const Dictionary dictionary = std::exchange(loadingDictionary_, {});
        const bool loaded = speller_.adopt(dictionary, std::move(read));
        Q_EMIT changed();
        Q_EMIT dictionaryLoaded(dictionary.name, loaded);
    });
}

void MarkRules::stopLoading() {
    // A thread reading finishes on its own; its dictionary is dropped when it comes.
    loadingDictionary_ = {};
}

void MarkRules::loadDictionary(const Dictionary& dictionary) {
    speller_.unload();
    loadingDictionary_ = dictionary;
}

void MarkRules::startReading() {
    // One read at a time: a dictionary chosen while another is being read
    // waits for it (it is dropped then) and is read at the next word.
    if (loadingDictionary_.name.isEmpty() || loading_.valid()) return;
    const Dictionary dictionary = loadingDictionary_;
    reading_ = dictionary.dicPath;
    loading_ = std::async(std::launch::async, [dictionary] { return Speller::read(dictionary); });
    loadPoll_.start();
}

void MarkRules::setNames(const std::vector<NameSource>& names) {
    // Without this test an unchanged list would rebuild the index and sweep the attached documents
    // again.
    if (names == sources_) return;
    sources_ = names;
    names_.build(names);
    Q_EMIT changed();
}

void MarkRules::setColours(bool on, const QColor& character, const QColor& location,
                           const QColor& item, const QColor& background) {
    QColor colours[3] = {character, location, item};
    if (background.isValid())
        for (QColor& c : colours) c = readableOn(c, background);
    bool same = on == coloursOn_;
    for (int k = 0; k < 3; ++k) {
        same = same && nameFormats_[k].foreground().color() == colours[k];
        nameFormats_[k].setForeground(colours[k]);
    }
    coloursOn_ = on;
    if (!same) Q_EMIT changed();
}

void MarkRules::spellingChanged() {
    Q_EMIT changed();
}

void MarkRules::setDisplayFont(const QString& family, double scale) {
    scale = std::max(0.0, scale);
    if (family == displayFamily_ && scale == displayScale_) return;
    displayFamily_ = family;
    displayScale_ = scale;
    Q_EMIT changed();
}

QList<QTextLayout::FormatRange> MarkRules::displayFormatsFor(const QTextBlock& block) const {
    QList<QTextLayout::FormatRange> out;
    if (!hasDisplayFont()) return out;
    const QStringList families{displayFamily_};
    const double defaultPoints = block.document()->defaultFont().pointSizeF();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const double own = fragment.charFormat().fontPointSize();
        QTextCharFormat format;
        format.setFontFamilies(families);
        format.setFontPointSize((own > 0 ? own : defaultPoints) * displayScale_);
        out.append({fragment.position() - block.position(), fragment.length(), format});
    }
    return out;
}

bool MarkRules::isMisspelt(QStringView word) {
    // Digits make a number or a code, not a word to spell; names are the
    // author's own.
    for (QChar c : word)
        if (c.isDigit()) return false;
    if (names_.hasWord(word)) return false;
    const qsizetype apostrophe =
        word.indexOf(QChar(0x2019)) >= 0 ? word.indexOf(QChar(0x2019)) : word.indexOf(u'\'');
    if (apostrophe > 0 && names_.hasWord(word.first(apostrophe))) return false;
    if (!speller_.isLoaded()) {
        startReading();  // marked again once it is read
        return false;
    }
    return !speller_.isCorrect(word);
}

QList<QTextLayout::FormatRange> MarkRules::formatsFor(QStringView text) {
    QList<QTextLayout::FormatRange> out;
    if (coloursOn_)
        for (const NameMatch& m : names_.find(text))
            out.append({m.start, m.length, nameFormats_[int(m.kind)]});
    if (speller_.isLoaded() || isLoadingDictionary())
        for (const WordSpan& w : wordSpans(text, true))
            if (isMisspelt(text.sliced(w.start, w.length)))
                out.append({w.start, w.length, misspelt_});
    return out;
}

std::optional<WordSpan> MarkRules::misspeltAt(QStringView text, int pos) {
    if (!speller_.isLoaded()) return std::nullopt;
    for (const WordSpan& w : wordSpans(text, true))
        if (pos >= w.start && pos <= w.start + w.length)
            return isMisspelt(text.sliced(w.start, w.length)) ? std::optional(w) : std::nullopt;
    return std::nullopt;
}

// --- TextMarks

TextMarks::TextMarks(QTextDocument* document, MarkRules* rules)
    : QObject(document), document_(document), rules_(rules) {
    // An interval of zero runs a slice whenever the event loop has nothing else pending, so typing
    // and painting come between slices.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!step()) timer_.stop();
    });
    connect(document, &QTextDocument::contentsChange, this, &TextMarks::contentsChange);
    connect(rules, &MarkRules::changed, this, &TextMarks::refresh);
    refresh();
}

TextMarks* TextMarks::of(QTextDocument* document) {
    return document->findChild<TextMarks*>(QString(), Qt::FindDirectChildrenOnly);
}

TextMarks* TextMarks::attach(QTextDocument* document, MarkRules* rules) {
    // Marks already attached keep the rules they were made with; `rules` is then not used.
    if (TextMarks* marks = of(document)) return marks;
    return new TextMarks(document, rules);
}

void TextMarks::setView(QTextEdit* view) {
    // Each slice starts with the paragraphs in view at that moment.
    view_ = view;
}

void TextMarks::refresh() {
    // Only resets the sweep; the old marks stay on screen until the slices reach them.
    sweep_ = 0;
    viewFrom_ = viewTo_ = -1;
    timer_.start();
}

void TextMarks::finish() {
    while (step()) {
    }
    timer_.stop();
}

void TextMarks::mark(const QTextBlock& block) {
    QTextLayout* layout = block.layout();
    QList<QTextLayout::FormatRange> formats;
    if (rules_) {
        // The display font first: the marks' colours and underlines go over it.
        formats = rules_->displayFormatsFor(block);
        formats.append(rules_->formatsFor(block.text()));
    }
    if (formats == layout->formats()) return;
    layout->setFormats(formats);
    // Lays the paragraph out again without a change of the text: no
    // contentsChange, no modification, nothing for the undo history.
    document_->markContentsDirty(block.position(), block.length());
}

// Does one slice of work and returns whether more remains; the timer and finish() both repeat it
// until it returns false.
bool TextMarks::step() {
    QElapsedTimer clock;
    clock.start();
    // The paragraphs in view that the sweep has not reached go first, once
    // for each place the view stands at.
    if (view_ && view_->document() == document_) {
        const int top = view_->cursorForPosition(QPoint(0, 0)).block().blockNumber();
        const int bottom =
            view_->cursorForPosition(view_->viewport()->rect().bottomRight()).block().blockNumber();
        // Paragraphs before sweep_ are done. With sweep_ at 40 and 30 to 60 in view, 40 to 60 are
        // marked here; the sweep then passes over them and marks again from 61.
        const int from = std::max(top, sweep_);
        if (bottom >= from && (from != viewFrom_ || bottom != viewTo_)) {
            for (QTextBlock b = document_->findBlockByNumber(from);
                 b.isValid() && b.blockNumber() <= bottom; b = b.next()) {
                mark(b);
                if (clock.elapsed() >= SliceMs) return true;
            }
            // Set only once the whole range is marked. A slice that ran out above leaves the old
            // values, so the sweep does not skip paragraphs still unmarked.
            viewFrom_ = from;
            viewTo_ = bottom;
        }
    }
    for (QTextBlock b = document_->findBlockByNumber(sweep_); b.isValid(); b = b.next()) {
        const int n = b.blockNumber();
        if (n < viewFrom_ || n > viewTo_) mark(b);
        sweep_ = n + 1;
        // Tested after the paragraph, so a slice that gets to the sweep moves it on by at least
        // one.
        if (clock.elapsed() >= SliceMs) return b.next().isValid();
    }
    return false;
}

void TextMarks::contentsChange(int from, int removed, int added) {
    Q_UNUSED(removed);
    // Paragraph numbers may have moved: the view's are marked again.
    viewFrom_ = viewTo_ = -1;
    QElapsedTimer clock;
    clock.start();
    QTextBlock b = document_->findBlock(from);
    // Invalid when the position lies past the end; the loop then runs to the last paragraph.
    const QTextBlock last = document_->findBlock(from + added);
    for (; b.isValid(); b = b.next()) {
        if (clock.elapsed() < SliceMs) {
            mark(b);
        } else {
            // A whole text pasted or read in: the rest goes in slices.
            sweep_ = std::min(sweep_, b.blockNumber());
            timer_.start();
            break;
        }
        if (b == last) break;
    }
}

}  // namespace editor
