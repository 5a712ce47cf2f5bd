#include <QLineEdit>
#include <QTabWidget>

#include "bible/conversions.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "story/records.h"

void TMainForm::AddCharacter() {
    PageControl1->setCurrentIndex(0);
    // Checked before the array grows, so a full identifier pool leaves no
    // half-made record behind.
    requireFreeId();
    StoryState& s = story();
    const int n = s.CharacterCount;
    s.Characters.resize(size_t(n) + 1);
    s.CharacterCount = n + 1;
    TCharacter& c = s.Characters[size_t(n)];
    c.Id = NewId();
    c.ShortName = QStringLiteral("Character ") + QString::number(n);
    c.FullName = QStringLiteral("FullName");
    c.Aliases = QStringLiteral("Aliases");
    c.ShortDesc = QStringLiteral("ShortDesc");
    ListView3->addRow(c.ShortName, {c.FullName, c.ShortDesc, QString::number(c.Id)});
}

void TMainForm::DeleteCharacter() {
    confirmRemoveSelected(ListView3, QStringLiteral("There are no characters selected."),
                          QStringLiteral("Are you want to delete the selected character(s)?"));
}

void TMainForm::SpinEdit2Change() {
    Edit13->setText(bible::heightText(SpinEdit2->value()));
}

void TMainForm::SpinEdit3Change() {
    Edit14->setText(bible::weightText(SpinEdit3->value()));
}
