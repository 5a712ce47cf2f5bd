/*
 * Gives a group of the main form's commands empty bodies: calling any of them returns at once and
 * leaves the form and its text unchanged.
 */
#include "main/mainform.h"

void TMainForm::SceneUndo() {}
void TMainForm::SceneRedo() {}
void TMainForm::Cut() {}
void TMainForm::Copy() {}
void TMainForm::Paste() {}
void TMainForm::Bold() {}
void TMainForm::Italic() {}
void TMainForm::Underline() {}
void TMainForm::StrikeOut() {}
void TMainForm::AlignLeft() {}
void TMainForm::Centre() {}
void TMainForm::AlignRight() {}
void TMainForm::Header1() {}
void TMainForm::Header2() {}
void TMainForm::Header3() {}
void TMainForm::NormalText() {}
void TMainForm::Bullets() {}
