/*
 * Defines one main form method whose empty body does nothing.
 */
#include "main/mainform.h"

void TMainForm::UpdateChapterScene() {}
