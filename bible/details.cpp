// The three details panels as views and editors of the record selected in
// their lists.

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "bible/detailspanel.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/spinedit.h"

// Builds one panel for each of the three lists by pairing every widget with the record member it
// shows. A Field sets only one of its member pointers, so the nullptr entries skip the text,
// number or gender slots that do not apply. The form is the parent and so owns the panels.
void TMainForm::bindDetailsPanels() {
    using bible::Field;
    // story_ is dereferenced at each call, so the panels reach the current story even after it has
    // been replaced.
    const auto story = [this]() -> model::Story& { return *story_; };
    using C = TCharacter;
    // clang-format off
    characterPanel_ = new bible::RecordPanel<C>(
        story, {model::ListKind::Characters, &model::Story::findCharacter, &model::Story::editCharacter}, ListView3,
        {{Edit1, &C::ShortName}, {Edit2, &C::FullName}, {Edit5, &C::Aliases},
         {SpinEdit1, nullptr, &C::Age}, {SpinEdit2, nullptr, &C::Height},
         {SpinEdit3, nullptr, &C::Weight}, {SpinEdit4, nullptr, &C::BirthMonth},
         {SpinEdit5, nullptr, &C::BirthDay}, {SpinEdit6, nullptr, &C::BirthYear},
         {ComboBoxEx1, nullptr, nullptr, &C::Gender}, {Edit10, &C::ShortDesc},
         {Memo2, &C::Description}},
        {SpeedButton38, SpeedButton39, SpeedButton40}, {Edit13, Edit14}, this);
    // clang-format on
    using L = TLocation;
    // Locations and items are both TLocation records, so one field list serves both panels; only
    // the widgets, the list and the Story functions differ.
    const auto placeFields = [](QLineEdit* shortName, QLineEdit* longName, QLineEdit* aliases,
                                QLineEdit* shortDesc, QWidget* description) {
        return std::vector<Field<L>>{{shortName, &L::ShortName},
                                     {longName, &L::LongName},
                                     {aliases, &L::Aliases},
                                     {shortDesc, &L::ShortDesc},
                                     {description, &L::Description}};
    };
    locationPanel_ = new bible::RecordPanel<L>(
        story,
        {model::ListKind::Locations, &model::Story::findLocation, &model::Story::editLocation},
        ListView4, placeFields(Edit6, Edit7, Edit8, Edit11, Memo3),
        {SpeedButton41, SpeedButton42, SpeedButton43}, {}, this);
    itemPanel_ = new bible::RecordPanel<L>(
        story, {model::ListKind::Items, &model::Story::findItem, &model::Story::editItem},
        ListView5, placeFields(Edit3, Edit4, Edit9, Edit12, Memo4),
        {SpeedButton44, SpeedButton45, SpeedButton46}, {}, this);
}

void TMainForm::attachDetailsPanels() {
    // The three panels are created together, so a null first one means none exist yet and there is
    // nothing to attach.
    if (!characterPanel_) return;
    characterPanel_->attach(*story_);
    locationPanel_->attach(*story_);
    itemPanel_->attach(*story_);
}
