#pragma once
// The graphic pickers: a character of a character set ("设定角色步行图"), a face of
// a face set ("设定角色脸谱"), and the graphic of a map event page ("动画图片"):
// either a character with its facing and step pattern, or an upper-layer tile of
// the map's chip set. The caller sets the public fields, shows the picker
// modally and reads the fields back after OK.
#include "ZEV_RT/CindralSheet.h"
#include "controls/FormBuilder.h"
#include "controls/NoxBase.h"

#include <array>
#include <string>
#include <vector>

class QPushButton;
class QRadioButton;
class QWidget;

namespace zev {

class TIconListBox;
class TNoxChipSetGraphic;
class TScrollFrame;

// What the three pickers share: the material list beside the previews, OK and
// Cancel, the sheet of the chosen file and the board each preview is drawn on.
class TFormSelGraphic : public TFormNoxBase {
    Q_OBJECT
public:
    // The chosen material's name without " <QRB>" (code page 936); in and out.
    std::string FileName;

    TIconListBox* IconListBox1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The picture of the chosen file; empty when it is missing or unreadable.
    TCindralSheet Sheet;

    // The list's lines as the model spells them.
    const std::vector<std::string>& Entries() const { return FEntries; }
    // The preview as drawn last (the character or face preview).
    const TCindralBoard& Preview() const { return FBoard; }

    // The list's click: takes the entry, loads its picture and repaints.
    void IconListBox1Click();

protected:
    TFormSelGraphic(QWidget* owner, const char* folder);
    // Builds the form: the list, the given preview rows (their parent is
    // "TabControl1" or a row below it), OK and Cancel.
    void BuildPicker(const char* caption, std::vector<TRowSpec> previewRows);

    // The entries put before the materials (the tile pages of the event picker).
    virtual std::vector<std::string> LeadingEntries() const { return {}; }
    // Runs when the picker is shown, before the list is filled.
    virtual void BeforeListing() {}
    // The line the list opens on (the list is not empty).
    virtual int InitialEntry();
    // A leading entry was chosen.
    virtual void LeadingEntryChosen(int /*index*/) {}
    // A material entry was chosen and its picture loaded.
    virtual void MaterialChosen() {}
    // Draws the preview on the board and repaints its frame.
    virtual void RefreshPreview() = 0;
    // Sets up a preview frame made by the rows: bars hidden, a press goes to
    // PreviewPressed, a double click confirms.
    void SetUpPreview(TScrollFrame* frame);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press at (X, Y) of the preview frame Frame.
    virtual void PreviewPressed(TScrollFrame* /*frame*/, int /*x*/, int /*y*/) {}
    // Copies the board onto the frame, stretched to its client area.
    void PaintBoard(TScrollFrame* frame, const TCindralBoard& board);
    void Confirm();

    const char* FFolder;
    std::vector<std::string> FEntries;
    TCindralBoard FBoard;

private:
    void FormShow();
    std::vector<TScrollFrame*> FFrames;
};

class TFormSelChar : public TFormSelGraphic {
    Q_OBJECT
public:
    explicit TFormSelChar(QWidget* owner = nullptr);

    int CharIndex = 0; // 0..7
    TScrollFrame* ScrollFrame1 = nullptr;

protected:
    void RefreshPreview() override;
    void PreviewPressed(TScrollFrame* frame, int x, int y) override;
};

class TFormSelFace : public TFormSelGraphic {
    Q_OBJECT
public:
    explicit TFormSelFace(QWidget* owner = nullptr);

    int FaceIndex = 0; // 0..15
    TScrollFrame* ScrollFrame1 = nullptr;

protected:
    void RefreshPreview() override;
    void PreviewPressed(TScrollFrame* frame, int x, int y) override;
};

class TFormSelEvChar : public TFormSelGraphic {
    Q_OBJECT
public:
    explicit TFormSelEvChar(QWidget* owner = nullptr);

    int CharIndex = 0;  // 0..7
    int Direction = 2;  // 0 up, 1 right, 2 down, 3 left
    int Pattern = 1;    // 0 left, 1 middle, 2 right
    int TileOffset = 0; // 0..143: page x 48 + row x 6 + column; the tile is 10000 + TileOffset
    // The map's chip-set renderer (not owned); nullptr without a map.
    TNoxChipSetGraphic* ChipSetGraphic = nullptr;
    // The same tile number under the name the event editor uses.
    int& TileId() { return TileOffset; }

    QWidget* Panel1 = nullptr; // the character preview with the facing and pattern groups
    QWidget* Panel2 = nullptr; // the tile preview
    TScrollFrame* ScrollFrame1 = nullptr;
    TScrollFrame* ScrollFrame2 = nullptr;
    // The tile page as drawn last.
    const TCindralBoard& TilePreview() const { return FTileBoard; }
    bool ShowsTilePage() const { return FTilePage; }

    void RadioDirectionClick();
    void RadioPatternClick();

protected:
    std::vector<std::string> LeadingEntries() const override;
    void BeforeListing() override;
    int InitialEntry() override;
    void LeadingEntryChosen(int index) override;
    void MaterialChosen() override;
    void RefreshPreview() override;
    void PreviewPressed(TScrollFrame* frame, int x, int y) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FTilePage = false;
    TCindralBoard FTileBoard;
    // "上", "右", "下", "左", then "左区", "中区", "右区".
    std::array<QRadioButton*, 7> FRadios{};
};

} // namespace zev
