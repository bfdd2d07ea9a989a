// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// Qt's own texts (context menus of the text fields, standard dialogs) in the
// user's language, from the translations Qt installs.
#pragma once

#include <QLocale>

namespace sp {

// Installs Qt's translations for `locale` when there are any; true if so.
bool caricaTraduzioniQt(const QLocale& locale = QLocale());

}  // namespace sp
