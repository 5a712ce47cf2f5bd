#pragma once

class TMainForm;
class TAboutForm;
class TConfigForm;
class TProjectForm;
class TAddChaptersForm;
class TAddScenesForm;
class TChaptersForm;
class TScenesForm;
class TCharactersForm;
class TLocationsForm;
class TItemsForm;

// The eleven windows of a run, each set once when it is created.
extern TMainForm* MainForm;
extern TAboutForm* AboutForm;
extern TConfigForm* ConfigForm;
extern TProjectForm* ProjectForm;
extern TAddChaptersForm* AddChaptersForm;
extern TAddScenesForm* AddScenesForm;
extern TChaptersForm* ChaptersForm;
extern TScenesForm* ScenesForm;
extern TCharactersForm* CharactersForm;
extern TLocationsForm* LocationsForm;
extern TItemsForm* ItemsForm;

// Creates the eleven windows in their fixed order; each runs its creation
// handler (guarded: a failure is reported and creation goes on) before the
// next is created. The dialogs are owned by the main window.
void createWindows();
// Destroys them all again (the main window owns the rest) and clears the references.
void destroyWindows();
