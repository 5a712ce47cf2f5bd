// The bible's manage dialogs: every record of a kind in one table; OK
// applies all its edits as one change.

#include "dialogs/manageforms.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"

void TMainForm::ManageCharacters() {
    CharactersForm->setCharacters(story().characters());
    if (CharactersForm->exec() == QDialog::Accepted)
        story().updateCharacters(CharactersForm->characters());
}

void TMainForm::ManageLocations() {
    LocationsForm->setPlaces(story().locations());
    if (LocationsForm->exec() == QDialog::Accepted)
        story().updateLocations(LocationsForm->places());
}

void TMainForm::ManageItems() {
    ItemsForm->setPlaces(story().items());
    if (ItemsForm->exec() == QDialog::Accepted) story().updateItems(ItemsForm->places());
}
