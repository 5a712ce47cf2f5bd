#include "main/mainform.h"

void TMainForm::AddLocation() {}
void TMainForm::DeleteLocation() {}
void TMainForm::AddItem() {}
void TMainForm::DeleteItem() {}
void TMainForm::ListView5DblClick() {}
