/*
 * Builds a toolbar of fixed-size buttons and gaps that wraps onto further rows. The widget hands
 * its children to a FlowLayout, where one routine both measures and places them, so the height
 * reported for a width matches the rows laid out at that width.
 */
#include "platform/wraptoolbar.h"

#include <QLayout>
#include <QResizeEvent>

namespace platform {
namespace {

constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kSeparatorWidth = 8;
// Seven pixels more than a button, which sits at the top of its row, so wrapped rows stay apart.
constexpr int kRowHeight = 29;

// Lays the children out left to right and starts a new row when one does not fit.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    // Deletes the layout items only; the widgets they stand for belong to their parent.
    ~FlowLayout() override { qDeleteAll(items_); }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return items_.value(i); }
    QLayoutItem* takeAt(int i) override {
        // QLayout expects null for an index out of range, and the caller owns the item it gets.
        return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return arrange(QRect(0, 0, w, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override { return QSize(kButtonWidth, kRowHeight); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // Returns the height used and moves the items only when `apply` is set.
    int arrange(const QRect& rect, bool apply) const {
        int x = rect.x();
        int y = rect.y();
        for (QLayoutItem* item : items_) {
            const int w = item->sizeHint().width();
            // right() + 1 is the first column outside. At width 50 two 23-pixel buttons reach 46,
            // a third would reach 69 and wraps, giving a height of 58. The second test keeps an
            // item wider than the row from leaving an empty row before it.
            if (x + w > rect.right() + 1 && x > rect.x()) {
                x = rect.x();
                y += kRowHeight;
            }
            if (apply) item->setGeometry(QRect(QPoint(x, y), item->sizeHint()));
            x += w;
        }
        return y + kRowHeight - rect.y();
    }
    QList<QLayoutItem*> items_;
};

}  // namespace

WrapToolBar::WrapToolBar(ButtonStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    // Giving the layout its parent installs it on the widget, so layout() is valid in the methods
    // below.
    new FlowLayout(this);
}

QToolButton* WrapToolBar::addButton(const QString& name, const QIcon& icon,
                                    const QString& accessibleName, bool toggle) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(kButtonWidth, kButtonHeight);
    button->setAutoRaise(style_ == ButtonStyle::Flat);
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(accessibleName);
    layout()->addWidget(button);
    return button;
}

QWidget* WrapToolBar::addSeparator(const QString& name) {
    auto* gap = new QWidget(this);
    gap->setObjectName(name);
    gap->setFixedSize(kSeparatorWidth, kButtonHeight);
    layout()->addWidget(gap);
    return gap;
}

int WrapToolBar::heightForWidth(int width) const {
    return layout()->heightForWidth(width);
}

QSize WrapToolBar::sizeHint() const {
    return QSize(kButtonWidth, kRowHeight);
}

void WrapToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The widget already has its new size when listeners hear of this.
    Q_EMIT resized();
}

}  // namespace platform
