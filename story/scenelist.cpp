#include "main/mainform.h"

void TMainForm::AddScene() {}
void TMainForm::AddScenes() {}
void TMainForm::RenumberScenes() {}
void TMainForm::DeleteScene() {}
bool TMainForm::ListView1DragOver(QObject*, QPoint) { return false; }
void TMainForm::ListView1DragDrop(QObject*, QPoint) {}
