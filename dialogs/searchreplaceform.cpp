/*
 * Searches the project's texts and lists the matches as a tree of check boxes, from which the
 * checked ones can be replaced. startSearch() compiles the pattern and starts search_, whose found
 * signal adds rows through addResult() and whose finished signal ends in finish(). The matches
 * themselves are kept in found_ by scene id, and a match row stores only its scene id and its
 * index in that list. The tree, found_ and chapterRows_ therefore have to be filled and cleared
 * together. Replacing and showing a match are passed to the caller's functions, along with the
 * stored matches.
 */
#include "dialogs/searchreplaceform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "platform/guard.h"
#include "project/files.h"

using editor::search::Match;

namespace {

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString replacementHelp() {
    // A free function has no tr(), so the context is given by hand. It must stay the class name
    // for the text to be found among the form's translations.
    return QCoreApplication::translate(
        "TSearchReplaceForm",
        "With regular expressions, \\1 to \\9 in the replacement stand for the text of the "
        "pattern's groups, \\0 for the whole match, and \\\\ for a backslash.");
}

// Draws a result's rich text (its context with the match in bold) where the
// item's own text would go.
class ContextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works in two passes: the style draws the row without its text, which gives the background,
    // selection and check box, and a text document then draws the rich text into the place left
    // for it. Rows without rich text, such as chapters and scenes, are painted the standard way.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString html = index.data(TSearchReplaceForm::HtmlRole).toString();
        if (html.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // Without this the style would draw the plain text under the rich text.
        o.text.clear();
        const QWidget* widget = o.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &o, widget);
        QTextDocument document;
        document.setDefaultFont(o.font);
        // The default margin of a document would shift the text away from where plain rows have
        // theirs.
        document.setDocumentMargin(0);
        document.setHtml(html);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = o.palette;
        // The document's layout takes its text colour from this palette, so a selected row needs
        // the highlighted colour here to stay readable on the selection.
        context.palette.setColor(QPalette::Text, o.palette.color(o.state & QStyle::State_Selected
                                                                     ? QPalette::HighlightedText
                                                                     : QPalette::Text));
        context.clip = QRectF(0, 0, area.width(), area.height());
        painter->save();
        // Moves the origin to the text's top left corner, centred vertically: an area 20 high and
        // a text 16 high leave 2 pixels above. The clip is in these moved coordinates, so it has
        // to be set after this step.
        painter->translate(area.left(),
                           area.top() + (area.height() - document.size().height()) / 2);
        painter->setClipRect(context.clip);
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
};

}  // namespace

TSearchReplaceForm::TSearchReplaceForm(QWidget* parent, Sources sources, Replace replace, Show show)
    : QDialog(parent),
      sources_(std::move(sources)),
      replace_(std::move(replace)),
      show_(std::move(show)) {
    setObjectName(QStringLiteral("SearchReplaceForm"));
    setWindowTitle(tr("Search and Replace"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QGridLayout;
    FindText = named(new QLineEdit(this), "FindText");
    FindText->setAccessibleName(tr("Find"));
    ReplaceText = named(new QLineEdit(this), "ReplaceText");
    ReplaceText->setAccessibleName(tr("Replace with"));
    ReplaceText->setToolTip(replacementHelp());
    auto* findLabel = new QLabel(tr("&Find:"), this);
    findLabel->setBuddy(FindText);
    auto* replaceLabel = new QLabel(tr("Replace &with:"), this);
    replaceLabel->setBuddy(ReplaceText);
    SearchButton = named(new QPushButton(tr("&Search"), this), "SearchButton");
    // In a dialog, Enter in a line edit also presses an auto-default button. With that off on each
    // button here, Enter in the find field starts one search, through returnPressed.
    SearchButton->setAutoDefault(false);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(FindText, 0, 1);
    fields->addWidget(SearchButton, 0, 2);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(ReplaceText, 1, 1);
    layout->addLayout(fields);

    auto* options = new QHBoxLayout;
    MatchCase = named(new QCheckBox(tr("Match &case"), this), "MatchCase");
    WholeWord = named(new QCheckBox(tr("W&hole word"), this), "WholeWord");
    RegularExpressions =
        named(new QCheckBox(tr("&Regular expressions"), this), "RegularExpressions");
    RegularExpressions->setToolTip(replacementHelp());
    options->addWidget(MatchCase);
    options->addWidget(WholeWord);
    options->addWidget(RegularExpressions);
    options->addStretch(1);
    layout->addLayout(options);

    Status = named(new QLabel(this), "Status");
    Status->setWordWrap(true);
    // The status can show a pattern's error message, and characters such as "<" in it must not be
    // read as markup.
    Status->setTextFormat(Qt::PlainText);
    layout->addWidget(Status);

    Results = named(new QTreeWidget(this), "Results");
    Results->setAccessibleName(tr("Results"));
    Results->setHeaderHidden(true);
    Results->setColumnCount(1);
    // Lets the view measure one row and use its height for the rest, which matters with thousands
    // of matches. It relies on each row being a single line.
    Results->setUniformRowHeights(true);
    Results->setItemDelegate(new ContextDelegate(Results));
    layout->addWidget(Results, 1);

    auto* buttons = new QHBoxLayout;
    ReplaceSelectedButton =
        named(new QPushButton(tr("Replace &Selected"), this), "ReplaceSelectedButton");
    ReplaceSelectedButton->setAutoDefault(false);
    ReplaceSelectedButton->setEnabled(false);
    CloseButton = named(new QPushButton(tr("Close"), this), "CloseButton");
    CloseButton->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(ReplaceSelectedButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    using platform::guard;
    connect(SearchButton, &QPushButton::clicked, this, guard([this](bool) { startSearch(); }));
    connect(FindText, &QLineEdit::returnPressed, this, guard([this] { startSearch(); }));
    connect(ReplaceSelectedButton, &QPushButton::clicked, this,
            guard([this](bool) { replaceSelected(); }));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // textEdited fires for the user's typing only, so setting the text from code does not run this
    // check.
    connect(FindText, &QLineEdit::textEdited, this, [this] { checkPattern(); });
    connect(RegularExpressions, &QCheckBox::toggled, this, [this] { checkPattern(); });
    // Checking a box changes its item, so the button follows the boxes. addResult() blocks this
    // signal while it builds rows.
    connect(Results, &QTreeWidget::itemChanged, this, [this] { updateReplaceButton(); });
    connect(Results, &QTreeWidget::itemActivated, this,
            guard([this](QTreeWidgetItem* item, int) { activate(item); }));
    connect(&search_, &editor::search::ProjectSearch::found, this,
            [this](const editor::search::SourceResult& r) { addResult(r); });
    connect(&search_, &editor::search::ProjectSearch::finished, this,
            [this](int texts, int matches) { finish(texts, matches); });
}

// Notes that an error is showing, so that checkPattern() can later remove the error without wiping
// an ordinary message such as the count of matches.
void TSearchReplaceForm::showError(const QString& text) {
    QPalette palette = Status->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Status->setPalette(palette);
    Status->setText(text);
    showsError_ = true;
}

void TSearchReplaceForm::showStatus(const QString& text) {
    // An empty palette drops the red and goes back to the inherited colours.
    Status->setPalette(QPalette());
    Status->setText(text);
    showsError_ = false;
}

void TSearchReplaceForm::checkPattern() {
    // A regular expression is checked as it is typed; the search says the rest.
    if (!RegularExpressions->isChecked() || FindText->text().isEmpty()) {
        if (showsError_) showStatus(QString());
        return;
    }
    const editor::search::Pattern p =
        editor::search::compile(FindText->text(), {false, false, true});
    if (!p.error.isEmpty())
        showError(p.error);
    else if (showsError_)
        showStatus(QString());
}

void TSearchReplaceForm::startSearch() {
    // The old search is stopped before the list is emptied, so that it does not go on adding rows
    // to the new one.
    search_.cancel();
    Results->clear();
    found_.clear();
    // Results->clear() has deleted the chapter rows, so these pointers must go too, or the next
    // result would be added to a deleted item.
    chapterRows_.clear();
    scenesFound_ = 0;
    matchesFound_ = 0;
    updateReplaceButton();
    pattern_ = editor::search::compile(
        FindText->text(),
        {MatchCase->isChecked(), WholeWord->isChecked(), RegularExpressions->isChecked()});
    if (!pattern_.error.isEmpty()) {
        showError(pattern_.error);
        return;
    }
    // A pattern that is not valid but carries no error is taken to mean that there is nothing to
    // search for.
    if (!pattern_.isValid()) {
        showStatus(tr("Type what to find."));
        return;
    }
    showStatus(tr("Searching..."));
    search_.start(sources_ ? sources_() : std::vector<editor::search::Source>{}, pattern_);
}

// Adds one text's matches as a scene row with a checked row for each match. Scenes go under their
// chapter's row, made when its first result arrives; the notes have no chapter and get a row at
// the top level.
void TSearchReplaceForm::addResult(const editor::search::SourceResult& r) {
    // Rows are made apart and put in at once: an item in the tree tells it
    // of every change, and a scene can hold thousands of matches.
    const QSignalBlocker quiet(Results);
    const bool notes = r.source.sceneId == project::NotesId;
    QTreeWidgetItem* parent = nullptr;
    if (!notes) {
        // A reference to the map's own slot: it is null the first time a chapter is seen, and
        // assigning the new row below also stores it for later scenes.
        QTreeWidgetItem*& chapter = chapterRows_[r.source.chapterId];
        if (!chapter) {
            chapter = new QTreeWidgetItem({r.source.chapterTitle});
            chapter->setData(0, KindRole, ChapterRow);
            chapter->setFlags(chapter->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            Results->addTopLevelItem(chapter);
            // Expanding has an effect only on an item that is already in a tree, so it comes after
            // the row is added. The scene row below follows the same order.
            chapter->setExpanded(true);
        }
        parent = chapter;
    }
    const QString title = notes ? tr("Notes") : r.source.sceneTitle;
    auto* scene = new QTreeWidgetItem({QStringLiteral("%1 (%2)").arg(title).arg(r.matches.size())});
    scene->setData(0, KindRole, SceneRow);
    scene->setData(0, SceneRole, r.source.sceneId);
    // With auto-tristate, the scene's box sums up its matches, and clicking it checks or unchecks
    // them all. The chapter does the same for its scenes.
    scene->setFlags(scene->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(r.matches.size());
    for (qsizetype i = 0; i < r.matches.size(); ++i) {
        const editor::search::Context& c = r.contexts.value(i);
        auto* item = new QTreeWidgetItem({c.before + c.match + c.after});
        item->setData(0, KindRole, MatchRow);
        item->setData(0, SceneRole, r.source.sceneId);
        item->setData(0, MatchRole, int(i));
        // Each part is escaped before the bold tags go in, so "a<b" shows as typed. The three
        // parts are passed in one arg() call, so a "%2" inside the text is not taken for a
        // placeholder.
        item->setData(
            0, HtmlRole,
            QStringLiteral("%1<b>%2</b>%3")
                .arg(c.before.toHtmlEscaped(), c.match.toHtmlEscaped(), c.after.toHtmlEscaped()));
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsAutoTristate);
        item->setCheckState(0, Qt::Checked);
        rows << item;
    }
    scene->addChildren(rows);
    if (parent)
        parent->addChild(scene);
    else
        Results->addTopLevelItem(scene);
    scene->setExpanded(true);
    // The index in MatchRole points into this list, so its order must stay that of the rows.
    found_[r.source.sceneId] = r.matches;
    ++scenesFound_;
    matchesFound_ += int(r.matches.size());
    showStatus(tr("Searching... %1 found so far.").arg(matchesFound_));
}

// Gives the final count. The number of texts searched only tells "no text" from "no matches"; the
// message itself counts the texts with a match, so 5 matches in 2 of 12 texts read "5 matches in 2
// texts."
void TSearchReplaceForm::finish(int texts, int matches) {
    if (matches == 0) {
        showStatus(texts == 0 ? tr("There is no text to search.") : tr("No matches."));
    } else {
        // Whole sentences, so that each language can word its own.
        const bool oneText = scenesFound_ == 1;
        const QString text =
            matches == 1 ? (oneText ? tr("%1 match in %2 text.") : tr("%1 match in %2 texts."))
                         : (oneText ? tr("%1 matches in %2 text.") : tr("%1 matches in %2 texts."));
        showStatus(text.arg(matches).arg(scenesFound_));
    }
    // The button is held off while a search runs, so it has to be looked at again once the search
    // is over.
    updateReplaceButton();
    Q_EMIT searchFinished();
}

// Walks the tree from top to bottom, which gives the scenes in the order listed, and reads only
// the boxes of the match rows. Scenes with nothing checked are left out.
std::vector<TSearchReplaceForm::SceneMatches> TSearchReplaceForm::checkedMatches() const {
    std::vector<SceneMatches> out;
    const auto collect = [&](QTreeWidgetItem* scene) {
        const int id = scene->data(0, SceneRole).toInt();
        const auto it = found_.find(id);
        if (it == found_.end()) return;
        SceneMatches s{id, {}};
        for (int i = 0; i < scene->childCount(); ++i) {
            QTreeWidgetItem* item = scene->child(i);
            if (item->checkState(0) != Qt::Checked) continue;
            const int index = item->data(0, MatchRole).toInt();
            if (index >= 0 && index < it->second.size()) s.matches << it->second[index];
        }
        if (!s.matches.isEmpty()) out.push_back(std::move(s));
    };
    for (int i = 0; i < Results->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = Results->topLevelItem(i);
        // A scene row at the top level is the notes; any other top row is a chapter, whose
        // children are scenes.
        if (top->data(0, KindRole).toInt() == SceneRow) {
            collect(top);
            continue;
        }
        for (int j = 0; j < top->childCount(); ++j) collect(top->child(j));
    }
    return out;
}

void TSearchReplaceForm::updateReplaceButton() {
    bool any = false;
    for (QTreeWidgetItemIterator it(Results, QTreeWidgetItemIterator::Checked); *it && !any; ++it)
        any = (*it)->data(0, KindRole).toInt() == MatchRow;
    ReplaceSelectedButton->setEnabled(any && !search_.isRunning());
}

// Hands the checked matches to the caller with pattern_, the pattern of the search that found
// them, even if the find field has been edited since. The replacement text is read as it stands
// now.
void TSearchReplaceForm::replaceSelected() {
    if (search_.isRunning()) return;
    const std::vector<SceneMatches> chosen = checkedMatches();
    if (chosen.empty() || !replace_) return;
    const std::optional<editor::search::ReplaceOutcome> outcome =
        replace_(chosen, pattern_, ReplaceText->text());
    // The list and its check marks stay, so the user can try again without a new search.
    if (!outcome) {
        showError(tr("Nothing was replaced."));
        return;
    }
    // The places listed are no longer right: the list goes.
    Results->clear();
    found_.clear();
    chapterRows_.clear();
    updateReplaceButton();
    QString text = (outcome->replaced == 1 ? tr("Replaced %1 match.") : tr("Replaced %1 matches."))
                       .arg(outcome->replaced);
    // With 3 replaced and 2 skipped, the second sentence is added to the first: "Replaced 3
    // matches. 2 had changed since the search and were left alone."
    if (outcome->skipped > 0)
        text += tr(" %1 had changed since the search and were left alone.").arg(outcome->skipped);
    showStatus(text);
}

// Passes the stored match of an activated row to the caller. Chapter and scene rows do nothing,
// and neither does a row whose scene or index is not in found_.
void TSearchReplaceForm::activate(QTreeWidgetItem* item) {
    if (!item || item->data(0, KindRole).toInt() != MatchRow || !show_) return;
    const int id = item->data(0, SceneRole).toInt();
    const auto it = found_.find(id);
    const int index = item->data(0, MatchRole).toInt();
    if (it == found_.end() || index < 0 || index >= it->second.size()) return;
    show_(id, it->second[index]);
}
