#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace testsupport {

// Application name and title as the program sets them, warnings fail the
// test, and a private application-data folder. Call from initTestCase().
void initApp();
// The private APPDATA folder of this test run.
QString appData();

// A fresh run: story state reset with a fixed seed and the eleven windows
// created; destroyed again at scope end.
class FreshWindows {
public:
    explicit FreshWindows(unsigned seed = 12345);
    ~FreshWindows();
    FreshWindows(const FreshWindows&) = delete;
    FreshWindows& operator=(const FreshWindows&) = delete;
};

// What a message box showed.
struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal message boxes, in order, by pressing the given
// buttons; records what each showed. No fixed waits: it watches for the box
// from the event loop that exec() runs.
class BoxAnswer : public QObject {
public:
    explicit BoxAnswer(std::vector<QMessageBox::StandardButton> presses);
    explicit BoxAnswer(QMessageBox::StandardButton press) : BoxAnswer(std::vector{press}) {}
    const std::vector<Box>& boxes() const { return boxes_; }
    int count() const { return int(boxes_.size()); }
    // The first box seen (empty Box when none).
    Box first() const { return boxes_.empty() ? Box{} : boxes_.front(); }

private:
    void poll();
    std::vector<QMessageBox::StandardButton> presses_;
    std::vector<Box> boxes_;
    QTimer timer_;
};

// Runs `handle` on the next modal dialog of any kind that opens (to type
// into it and close it); records whether one opened.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(std::function<void(QWidget*)> handle);
    bool seen() const { return seen_; }

private:
    std::function<void(QWidget*)> handle_;
    bool seen_ = false;
    QTimer timer_;
};

}  // namespace testsupport
