#include "main/mainform.h"

void TMainForm::AddCharacter() {}
void TMainForm::DeleteCharacter() {}
void TMainForm::SpinEdit2Change() {}
void TMainForm::SpinEdit3Change() {}
