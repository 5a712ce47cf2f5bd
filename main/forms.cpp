/*
 * Holds the global pointers to the program's windows and fills and clears them as one group. The
 * main window comes first, because it is the parent of the others and supplies the configuration
 * that ConfigForm is built with.
 */
#include "main/forms.h"

#include "config/configform.h"
#include "dialogs/aboutform.h"
#include "dialogs/addchaptersform.h"
#include "dialogs/addscenesform.h"
#include "dialogs/manageforms.h"
#include "dialogs/projectform.h"
#include "main/mainform.h"
#include "platform/guard.h"

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TConfigForm* ConfigForm = nullptr;
TProjectForm* ProjectForm = nullptr;
TAddChaptersForm* AddChaptersForm = nullptr;
TAddScenesForm* AddScenesForm = nullptr;
TChaptersForm* ChaptersForm = nullptr;
TScenesForm* ScenesForm = nullptr;
TCharactersForm* CharactersForm = nullptr;
TLocationsForm* LocationsForm = nullptr;
TItemsForm* ItemsForm = nullptr;

void createWindows() {
    MainForm = new TMainForm;
    // The pointer is set before its handler runs, so code reached from FormCreate can already use
    // MainForm.
    platform::guarded([] { MainForm->FormCreate(); });
    AboutForm = new TAboutForm(MainForm);
    platform::guarded([] { AboutForm->FormCreate(); });
    ConfigForm = new TConfigForm(MainForm->configuration(), MainForm);
    platform::guarded([] { ConfigForm->FormCreate(); });
    ProjectForm = new TProjectForm(MainForm);
    AddChaptersForm = new TAddChaptersForm(MainForm);
    AddScenesForm = new TAddScenesForm(MainForm);
    ChaptersForm = new TChaptersForm(MainForm);
    ScenesForm = new TScenesForm(MainForm);
    CharactersForm = new TCharactersForm(MainForm);
    LocationsForm = new TLocationsForm(MainForm);
    ItemsForm = new TItemsForm(MainForm);
}

void destroyWindows() {
    // Qt deletes the children with their parent, so the other pointers are only cleared; deleting
    // them as well would free them twice.
    delete MainForm;
    MainForm = nullptr;
    AboutForm = nullptr;
    ConfigForm = nullptr;
    ProjectForm = nullptr;
    AddChaptersForm = nullptr;
    AddScenesForm = nullptr;
    ChaptersForm = nullptr;
    ScenesForm = nullptr;
    CharactersForm = nullptr;
    LocationsForm = nullptr;
    ItemsForm = nullptr;
}
