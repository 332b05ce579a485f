#pragma once
// Qt's own texts in the language of the windows: the stock file dialogs, the
// standard buttons and the edit menus of Qt speak Chinese as the rest of the
// programs do. Each program loads them once after making its application object.
class QTranslator;

namespace zev {

// The catalogue of Qt's own texts that the programs load.
inline constexpr const char* kQtTextsCatalogue = "qtbase_zh_CN";

// Loads the catalogue from Qt's translations folder and installs it into the
// application object, which owns it; answers the installed translator, or null
// when the catalogue is missing (Qt's texts then stay English) or there is no
// application object.
QTranslator* LoadQtTranslations();

} // namespace zev
