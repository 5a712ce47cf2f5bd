#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "project/autosave.h"

class QWidget;

namespace model {
class Story;
}
namespace platform {
class ReportList;
}

namespace testsupport {

// An autosave clock moved by hand, so a test decides when a save falls due.
class ManualTime : public project::TimeSource {
public:
    explicit ManualTime(qint64* now) : now_(now) {}
    qint64 now() const override { return *now_; }
    void wakeAt(qint64 when, std::function<void()> wake) override {
        when_ = when;
        wake_ = std::move(wake);
    }
    void cancel() override { wake_ = nullptr; }
    // Moves the clock, running the wake-ups that fall due on the way.
    void advance(qint64 ms) {
        const qint64 until = *now_ + ms;
        while (wake_ && when_ <= until) {
            *now_ = std::max(*now_, when_);
            std::exchange(wake_, nullptr)();
        }
        *now_ = until;
    }

private:
    qint64* now_;
    qint64 when_ = 0;
    std::function<void()> wake_;
};

// Application name and title as the program sets them, warnings fail the
// test, and a private application-data folder. Call from initTestCase().
void initApp();
// The private APPDATA folder of this test run.
QString appData();

// A fresh run: the eleven windows created and the main window's story empty
// with a fixed seed; destroyed again at scope end.
class FreshWindows {
public:
    explicit FreshWindows(unsigned seed = 12345);
    ~FreshWindows();
    FreshWindows(const FreshWindows&) = delete;
    FreshWindows& operator=(const FreshWindows&) = delete;
};

// Base of a test class whose every test function starts with fresh windows
// and the main window shown and drawn.
class ShownWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::optional<FreshWindows> windows_;
};

// The main window's story.
model::Story& story();
// Selects row `row` of `list` alone (-1: none).
void selectOnly(platform::ReportList* list, int row);
// Shows chapter row `chapter` in the scene list and selects its scene row
// `scene` alone (-1: none, so the editor shows the notes).
void selectScene(int chapter, int scene);
// Types `text` into the scene editor, which gets the focus first.
void type(const QString& text);
// Starts the window's projects with a new project in `folder`: one chapter
// of two scenes holding "The first scene." and "The second scene.", saved.
// With `time`, autosave runs on that clock from the start.
void makeTwoSceneProject(const QString& folder,
                         std::unique_ptr<project::TimeSource> time = nullptr);

// The names of the 40 themes, sorted as the configuration dialog lists them.
QStringList themeNames();

// Show `window` and wait until it is exposed (drawn), or active (it has the
// keyboard). False when that does not happen in time: QVERIFY the result.
[[nodiscard]] bool showExposed(QWidget* window);
[[nodiscard]] bool showActive(QWidget* window);

// Watches for modal windows without fixed waits: it polls from the event
// loop that exec() runs and hands each visible modal window to onModal()
// until stop().
class ModalPoller : public QObject {
protected:
    ModalPoller();
    virtual void onModal(QWidget* modal) = 0;
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
};

// What a message box showed.
struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal message boxes, in order, by pressing the given
// buttons; records what each showed.
class BoxAnswer : public ModalPoller {
public:
    explicit BoxAnswer(std::vector<QMessageBox::StandardButton> presses);
    explicit BoxAnswer(QMessageBox::StandardButton press) : BoxAnswer(std::vector{press}) {}
    const std::vector<Box>& boxes() const { return boxes_; }
    int count() const { return int(boxes_.size()); }
    // The first box seen (empty Box when none).
    Box first() const { return boxes_.empty() ? Box{} : boxes_.front(); }

private:
    void onModal(QWidget* modal) override;
    std::vector<QMessageBox::StandardButton> presses_;
    std::vector<Box> boxes_;
};

// Runs `handle` on the next modal dialog of any kind that opens (to type
// into it and close it); records whether one opened.
class DialogAnswer : public ModalPoller {
public:
    explicit DialogAnswer(std::function<void(QWidget*)> handle);
    bool seen() const { return seen_; }

private:
    void onModal(QWidget* modal) override;
    std::function<void(QWidget*)> handle_;
    bool seen_ = false;
};

// Answers every modal window that opens while it lives: a question with Yes
// or No as chosen (other message boxes with OK), a multiple-add dialog with
// `count` and OK, a manage table with Yes: its first row's short description
// marked and its name set to the count (empty for 0, which is refused), then
// OK; anything else with a reject. Records what it saw. `first`, when given,
// sees each modal window before that and answers it by returning true.
class AnswerEveryModal : public ModalPoller {
public:
    AnswerEveryModal(bool yes, int count, std::function<bool(QWidget*)> first = {})
        : yes_(yes), count_(count), first_(std::move(first)) {}
    int seen() const { return seen_; }
    // The texts of the message boxes answered.
    QStringList texts() const { return texts_; }

private:
    void onModal(QWidget* modal) override;
    bool yes_;
    int count_;
    std::function<bool(QWidget*)> first_;
    bool answeredTable_ = false;
    int seen_ = 0;
    QStringList texts_;
};

}  // namespace testsupport
