#pragma once

#include <QStatusBar>
#include <QTimer>
#include <QVector>
#include <functional>
#include <initializer_list>

class QLabel;

namespace platform {

// A status bar of fixed-width text panels with a size grip at its right end.
// Assistive technology reads a panel's text as its name; its place ("Status
// panel 1 of 7") is the description.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(std::initializer_list<int> panelWidths, QWidget* parent = nullptr);
    int panelCount() const { return int(panels_.size()); }
    QString panelText(int index) const;
    // Sets the panel's lasting text, ending any passing one.
    void setPanelText(int index, const QString& text);
    // What just happened, in the first panel for `ms` milliseconds; the
    // lasting text comes back after it. Refused (false) while `holdLasting`
    // says the lasting text must stay in view: a problem outranks news.
    bool flash(const QString& text, int ms = FlashMs);
    bool isFlashing() const { return flashTimer_.isActive(); }
    void setHoldLasting(std::function<bool()> hold) { holdLasting_ = std::move(hold); }

    static constexpr int FlashMs = 5000;

private:
    void showText(int index, const QString& text);

    QVector<QLabel*> panels_;
    QString lasting_;  // the first panel's text under a passing one
    QTimer flashTimer_;
    std::function<bool()> holdLasting_;
};

}  // namespace platform
