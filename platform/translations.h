#pragma once

#include <QLocale>
#include <QStringList>

namespace platform {

// The languages the program is translated into besides English ("de", "fr").
QStringList translatedLanguages();

// Installs the program's translations for the first of the locale's
// languages that has them, with Qt's own for its standard dialogs; English,
// the language the program is written in, when none has. Returns the
// language installed, empty for English. Called once, after the
// application object is made.
QString installTranslations(const QLocale& locale = QLocale());
// Takes out what installTranslations() put in: English again.
void removeTranslations();

}  // namespace platform
