// The one pool of identifiers of a run, shared by every kind of record, and
// the window's NewId that each add draws from it.

#include "main/mainform.h"
#include "platform/errors.h"
#include "story/records.h"

void requireFreeId() {
    if (story().IdCount >= IdMax)
        throw platform::Error(
            QStringLiteral(
                "All %1 story identifiers of this run are in use; nothing more can be added.")
                .arg(IdMax));
}

int issueId() {
    StoryState& s = story();
    requireFreeId();
    std::uniform_int_distribution<int> draw(0, IdMax - 1);
    int candidate = draw(s.generator);
    while (s.issued[size_t(candidate)]) candidate = draw(s.generator);
    s.issued[size_t(candidate)] = true;
    ++s.IdCount;
    s.Ids.push_back(candidate);
    return candidate;
}

int TMainForm::NewId() {
    return issueId();
}
