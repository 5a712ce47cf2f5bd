#pragma once

// A session without a window on a new project, with an editor the test
// types into and an autosave clock it moves by hand.

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "model/story.h"
#include "project/autosave.h"
#include "project/index.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

namespace sessiontest {

using testsupport::ManualTime;

// The editor as the session sees it; the test types at its cursor.
class View : public DocumentView {
public:
    QTextDocument* document() const override { return shown_ ? shown_ : &own_; }
    void setDocument(QTextDocument* document) override {
        shown_ = document;
        cursor_ = QTextCursor(this->document());
    }
    QTextCursor textCursor() const override { return cursor_; }
    void setTextCursor(const QTextCursor& cursor) override { cursor_ = cursor; }
    void setReadOnly(bool) override {}

    void type(const QString& text) { cursor_.insertText(text); }
    void home() { cursor_.movePosition(QTextCursor::Start); }
    void end() { cursor_.movePosition(QTextCursor::End); }
    QString text() const { return document()->toPlainText(); }

private:
    mutable QTextDocument own_;
    QTextDocument* shown_ = nullptr;
    QTextCursor cursor_;
};

// A session on a new project of one chapter with two scenes, on a clock
// the test moves.
struct Fixture {
    QTemporaryDir dir;
    qint64 ms = 0;
    ManualTime* time = nullptr;
    model::Story story;
    View* view = nullptr;
    std::unique_ptr<ProjectSession> session;
    QString folder = dir.filePath(QStringLiteral("Book"));

    Fixture() {
        auto shown = std::make_unique<View>();
        view = shown.get();
        session = std::make_unique<ProjectSession>(std::move(shown),
                                                   dir.filePath(QStringLiteral("Untitled")));
        session->attach(&story);
        auto clock = std::make_unique<ManualTime>(&ms);
        time = clock.get();
        session->setTimeSource(std::move(clock));
        session->begin();
        session->newProject(folder, {QStringLiteral("Book"), QStringLiteral("A. Writer"), 1, 2});
    }
    int scene(int n) const { return story.chapters().front().scenes.at(size_t(n)).Id; }
    QString file(int id) const {
        return folder + QStringLiteral("/scenes/") + project::sceneFileName(id);
    }
    // The pause after typing passes and the writes reach the disk.
    void autosave() {
        time->advance(project::AutosaveScheduler::DefaultPauseMs);
        session->project().waitForWrites();
    }
    void reopen() {
        session->closeProject();
        session->open(folder);
    }
};

}  // namespace sessiontest
