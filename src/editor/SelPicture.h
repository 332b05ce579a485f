#pragma once
// The picture pickers: "远景图片" (a picture of the "Panorama" folder, previewed
// scaled down to fit), "背景图片" (one of the "Backdrop" folder, previewed as its
// top-left 320 columns, unscaled) and "附加图片" (one of the "Picture" folder, the
// pictures an event shows over the screen, previewed fitted with their transparent
// colour). One form, laid out and drawn by its row of the picker table; the
// project's pictures are listed first, then the shared package's with " <QRB>".
#include "ZEV_RT/CindralSheet.h"
#include "controls/NoxBase.h"

#include <QImage>

#include <string>
#include <vector>

class QPushButton;

namespace zev {

class TIconListBox;
class TScrollFrame;

enum class TPicturePreview {
    Fitted,  // scaled down to fit when larger (never enlarged), centred
    TopLeft, // the picture's rectangle (0, 0, 320, height) at the top-left of a 320 x 256 board
};

struct TPicturePicker {
    const char* Caption;
    const char* Folder;
    int ClientHeight; // the width is the same for all
    int ListHeight;
    TPicturePreview Preview;
    QImage (*LineGlyph)();    // the picture before every line of the list
    bool Transparent = false; // the sheet's palette index 0 is not drawn
};

class TFormSelPicture : public TFormNoxBase {
    Q_OBJECT
public:
    // The picker of the "Picture" folder ("附加图片").
    explicit TFormSelPicture(QWidget* owner = nullptr);

    // The chosen picture's name without folder, extension or " <QRB>" (code page
    // 936); in and out.
    std::string PictureName;
    // The same field under the name other callers use.
    std::string& FileName() { return PictureName; }

    TIconListBox* IconListBox1 = nullptr;
    TScrollFrame* ScrollFrame1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The picture shown; it takes the size of every picture loaded.
    TCindralSheet Sheet;

    const TPicturePicker& Picker() const { return FPicker; }
    // The list's lines as the model spells them.
    const std::vector<std::string>& Entries() const { return FEntries; }
    // The preview as drawn last.
    const TCindralBoard& Preview() const { return FBoard; }

    // The selection: PictureName from the selected line, the picture loaded
    // (a missing or unreadable file leaves the sheet empty), the preview redrawn.
    void IconListBox1Click();
    void ScrollFrame1Paint();

protected:
    TFormSelPicture(QWidget* owner, const TPicturePicker& picker);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void DrawPreview();
    void Confirm();

    const TPicturePicker& FPicker;
    std::vector<std::string> FEntries;
    TCindralBoard FBoard;
};

class TFormSelPanorama : public TFormSelPicture {
    Q_OBJECT
public:
    explicit TFormSelPanorama(QWidget* owner = nullptr);
};

class TFormSelBackdrop : public TFormSelPicture {
    Q_OBJECT
public:
    explicit TFormSelBackdrop(QWidget* owner = nullptr);
};

} // namespace zev
