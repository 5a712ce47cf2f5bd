#include "main/mainform.h"

void TMainForm::ToolBar1Resize() {}
void TMainForm::ToolBar2Resize() {}
void TMainForm::ListView3Resize() {}
void TMainForm::Panel10Resize() {}
void TMainForm::Panel7Resize() {}
void TMainForm::RefreshPaneSizes() {}
void TMainForm::SavePaneSizes() {}
void TMainForm::ReloadConfiguration1Click() {}
void TMainForm::SaveConfiguration1Click() {}
void setPaneHeight(QWidget*, int) {}
void setPaneWidth(QWidget*, int) {}
