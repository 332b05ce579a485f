#pragma once
// The backdrop picker as a command dialog runs it: owned by the dialog and centred on
// it, under the dialog's own caption.
#include <QString>

#include <string>

class QWidget;

namespace zev {

// Runs the backdrop picker owned by Owner and centred on it, captioned Caption (the
// picker's own caption when empty), preset with Name (code page 936). On OK, Name
// becomes the chosen picture's name, without the shared package's " <QRB>" mark.
// Answers whether OK was pressed; the picker is released in every case.
bool RunBackdropPicker(QWidget& owner, std::string& name, const QString& caption);

} // namespace zev
