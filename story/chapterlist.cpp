#include "main/mainform.h"

void TMainForm::AddChapter() {}
void TMainForm::AddChapters() {}
void TMainForm::RenumberChapters() {}
void TMainForm::DeleteChapter() {}
void TMainForm::ListView2SelectItem() {}
bool TMainForm::ListView2DragOver(QObject*, QPoint) { return false; }
void TMainForm::ListView2DragDrop(QObject*, QPoint) {}
