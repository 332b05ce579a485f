/*
 * Runs three modal pickers on one base. Each showing lists the folder's materials, selects the
 * line that fits the incoming fields and calls IconListBox1Click, which also serves the user's
 * selections: it takes the name, loads the sheet, tells the subclass and redraws. Presses on a
 * preview frame arrive through eventFilter as PreviewPressed, which changes an index and redraws.
 * Drawing goes to a memory board, which the frame's paint callback copies to the screen. The event
 * picker puts tile pages ahead of the files, and an empty FileName there stands for a tile.
 */
#include "SelChar.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/FormBuilder.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "editor/DataModule1.h"
#include "editor/MaterialList.h"
#include "editor/PickerRules.h"
#include "events/core/CharSetCells.h"
#include "events/core/GraphicPickerRules.h"
#include "platform/Cp936.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

namespace zev {

namespace {

constexpr int kClientWidth = 417, kClientHeight = 345;
constexpr int kListWidth = 177, kListHeight = 276;
// The preview frames have a two-pixel border around their client area.
constexpr int kFrameBorder = 2;
// The list ends at 8 + 177 = 185, and a gap of 8 puts the previews at 193.
constexpr int kPreviewLeft = 193;
constexpr int kCharPreviewWidth = 192, kCharPreviewHeight = 128;
constexpr int kFacePreviewSize = 192;
constexpr int kTilePreviewWidth = 192, kTilePreviewHeight = 256;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kFirstUpperTile = 10000;

const char* const kTilePageNames[kTilePageCount] = {"*元件单元1", "*元件单元2", "*元件单元3"};

// A client area of 192 x 128 gives a frame of 196 x 132, so a board of the client's size is
// painted pixel for pixel and a press needs no scaling.
QRect FrameRect(int left, int top, int clientWidth, int clientHeight) {
    return QRect(left, top, clientWidth + 2 * kFrameBorder, clientHeight + 2 * kFrameBorder);
}

// The rows every picker has around its own preview rows.
std::vector<TRowSpec> PickerRows(std::vector<TRowSpec> previewRows, TFormSelGraphic& form) {
    // The lambdas and Into targets refer to the form itself, so the rows must not outlive it.
    std::vector<TRowSpec> rows{
        {TKind::TabControl, "TabControl1", "", QRect(8, 8, kClientWidth - 16, kListHeight + 16), 0, nullptr, nullptr},
        {TKind::IconListBox, "IconListBox1", "", QRect(8, 8, kListWidth, kListHeight), 0,
         [&form] { form.IconListBox1Click(); }, "TabControl1", Into(form.IconListBox1)},
    };
    for (TRowSpec& row : previewRows) rows.push_back(std::move(row));
    // The buttons start at 310, below the tab control's end at 300; Cancel ends at 334 + 75 = 409,
    // which leaves a margin of 8.
    const int buttonTop = kClientHeight - 35;
    rows.push_back({TKind::Button, "ButtonOk", "确定(&O)", QRect(kClientWidth - 164, buttonTop, 75, 25),
                    cfDefault | cfModalOk, nullptr, nullptr, Into(form.ButtonOk)});
    rows.push_back({TKind::Button, "ButtonCancel", "取消", QRect(kClientWidth - 83, buttonTop, 75, 25),
                    cfCancel | cfModalCancel, nullptr, nullptr, Into(form.ButtonCancel)});
    return rows;
}

// The eight characters of the set, each in one facing and step pattern, enlarged
// twice, on a board of the sheet's background colour; the chosen one framed.
void DrawCharacters(TCindralBoard& board, TCindralSheet& sheet, int direction, int pattern, int charIndex) {
    board.SetSize(kCharPreviewWidth, kCharPreviewHeight);
    const uint16_t background = sheet.ColorTable[0];
    board.Fill(background);
    // An empty sheet leaves just the background and the frame, so the chosen index still shows.
    if (sheet.Width() > 0)
        for (int i = 0; i < 8; ++i) {
            const TRect place = CharPreviewFrame(i);
            board.StretchDrawSheet(place, sheet, CharCellRect(CharBlockOrigin(i), direction, pattern));
        }
    DrawSelectionFrame(board, kWhite, CharPreviewFrame(charIndex));
}

} // namespace

// --- The shared base ---

TFormSelGraphic::TFormSelGraphic(QWidget* owner, const char* folder) : TFormNoxBase(owner), FFolder(folder) {}

// Must run in the subclass constructor before the list, the buttons or a preview frame is used:
// their pointers are null until BuildFormRows fills them through Into.
void TFormSelGraphic::BuildPicker(const char* caption, std::vector<TRowSpec> previewRows) {
    BuildFormRows(*this, {caption, kClientWidth, kClientHeight}, PickerRows(std::move(previewRows), *this));
    IconListBox1->SetGlyph(PanoramaListGlyph());
}

void TFormSelGraphic::SetUpPreview(TScrollFrame* frame) {
    frame->HorzScrollBar().SetVisible(false);
    frame->VertScrollBar().SetVisible(false);
    frame->SetOpaque(true);
    // Qt delivers a scroll area's mouse events to its viewport, so the filter goes there and not
    // on the frame.
    frame->viewport()->installEventFilter(this);
    connect(frame, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { Confirm(); }); });
    // eventFilter looks presses up in this list; a frame missing from it would never reach
    // PreviewPressed.
    FFrames.push_back(frame);
}

void TFormSelGraphic::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing. Listing
    // again then would reload the picture in the middle of the user's choice.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

int TFormSelGraphic::InitialEntry() { return PickListEntry(FEntries, FileName).Index; }

void TFormSelGraphic::FormShow() {
    // Comes first because it may correct fields that InitialEntry reads.
    BeforeListing();
    // Leading entries take the first indexes, so in the event picker the list index of a tile page
    // is also its page number.
    FEntries = LeadingEntries();
    std::vector<std::string> materials;
    ListMaterials(materials, FFolder, kPictureExtensions);
    FEntries.insert(FEntries.end(), materials.begin(), materials.end());
    {
        // Filling and selecting are not the user's choices.
        TUpdating updating(*this);
        FillMaterialList(*IconListBox1, FEntries);
        // Reads the FileName the caller set, so it must come before the click below, which
        // overwrites that field.
        const int index = FEntries.empty() ? -1 : InitialEntry();
        SelectMaterialLine(*IconListBox1, index, PickerTopLine(index));
    }
    // The handler is called directly, after the updating scope has ended, to bring FileName, the
    // sheet and the preview into line with the selected row.
    IconListBox1Click();
}

void TFormSelGraphic::IconListBox1Click() {
    const int index = IconListBox1->ItemIndex();
    // In the event picker this is 3: index 2 is the last tile page and index 3 the first file.
    // FEntries holds the leading entries too, so the index needs no shift.
    const int leading = int(LeadingEntries().size());
    if (index >= 0 && index < leading) {
        LeadingEntryChosen(index);
    } else {
        // No selection (-1) also takes this branch and leaves FileName empty.
        FileName = index >= 0 && index < int(FEntries.size()) ? StripQrbSuffix(FEntries[size_t(index)]) : "";
        // Only a file that exists is opened: a bare name is never a path.
        const std::string path = LocateMaterialFile(FileName, FFolder, kPictureExtensions);
        Sheet.LoadFromFile(path, false);
        MaterialChosen();
    }
    // Stays last, since the hooks above may switch between the character and the tile preview.
    RefreshPreview();
}

void TFormSelGraphic::PaintBoard(TScrollFrame* frame, const TCindralBoard& board) {
    QPainter* canvas = frame->Canvas();
    if (!canvas || board.Width() <= 0) return;
    // BoardImage takes a non-const board, hence the cast.
    canvas->drawImage(frame->viewport()->rect(), BoardImage(const_cast<TCindralBoard&>(board)));
}

// Goes through the button so that a double click ends the dialog in the same way as OK; Qt ignores
// click() on a disabled button.
void TFormSelGraphic::Confirm() { ButtonOk->click(); }

bool TFormSelGraphic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (TScrollFrame* frame : FFrames)
            if (watched == frame->viewport()) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                frame->setFocus();
                Dispatch([this, frame, at] { PreviewPressed(frame, at.x(), at.y()); });
                break;
            }
    // The press is not swallowed, so the frame still receives it. For a double click Qt sends a
    // press first, so the cell under the mouse is already chosen when OnDblClick confirms.
    return TFormNoxBase::eventFilter(watched, event);
}

// --- Characters ---

TFormSelChar::TFormSelChar(QWidget* owner) : TFormSelGraphic(owner, "CharSet") {
    // The paint callback reads ScrollFrame1 when it runs, by which time Into has filled it.
    BuildPicker("设定角色步行图", {{TKind::ScrollFrame, "ScrollFrame1", "",
                                    FrameRect(kPreviewLeft, 8, kCharPreviewWidth, kCharPreviewHeight), 0,
                                    [this] { PaintBoard(ScrollFrame1, FBoard); }, "TabControl1", Into(ScrollFrame1)}});
    SetUpPreview(ScrollFrame1);
    Sheet.SetSize(kCharSetWidth, kCharSetHeight);
    Sheet.Transparent = true;
}

void TFormSelChar::RefreshPreview() {
    // Direction 2 and pattern 1 are facing down in the middle step, the defaults of the event
    // picker as well.
    DrawCharacters(FBoard, Sheet, 2, 1, CharIndex);
    ScrollFrame1->viewport()->update();
}

void TFormSelChar::PreviewPressed(TScrollFrame*, int x, int y) {
    const int hit = CharPreviewHit(x, y);
    // A miss is negative and keeps the choice; a press on the chosen character saves a redraw.
    if (hit < 0 || hit == CharIndex) return;
    CharIndex = hit;
    RefreshPreview();
}

// --- Faces ---

TFormSelFace::TFormSelFace(QWidget* owner) : TFormSelGraphic(owner, "FaceSet") {
    BuildPicker("设定角色脸谱", {{TKind::ScrollFrame, "ScrollFrame1", "",
                                  FrameRect(kPreviewLeft, 8, kFacePreviewSize, kFacePreviewSize), 0,
                                  [this] { PaintBoard(ScrollFrame1, FBoard); }, "TabControl1", Into(ScrollFrame1)}});
    SetUpPreview(ScrollFrame1);
    Sheet.SetSize(kFaceSetSize, kFaceSetSize);
}

void TFormSelFace::RefreshPreview() {
    FBoard.SetSize(kFaceSetSize, kFaceSetSize);
    // The whole set is drawn at its own size, and PaintBoard stretches it to the 192 x 192 client
    // area. The frame is drawn after it, or the faces would cover it.
    FBoard.DrawSheet(0, 0, Sheet.GetBounds(), Sheet);
    DrawSelectionFrame(FBoard, kWhite, FacePreviewFrame(FaceIndex));
    ScrollFrame1->viewport()->update();
}

void TFormSelFace::PreviewPressed(TScrollFrame*, int x, int y) {
    const int hit = FacePreviewHit(x, y);
    if (hit < 0 || hit == FaceIndex) return;
    FaceIndex = hit;
    RefreshPreview();
}

// --- Event graphics ---

TFormSelEvChar::TFormSelEvChar(QWidget* owner) : TFormSelGraphic(owner, "CharSet") {
    using std::function;
    // Both panels use this rectangle of 200 x 276, so just one of them may be visible at a time.
    const QRect pane(kPreviewLeft, 8, kClientWidth - 16 - kPreviewLeft - 8, kListHeight);
    const QRect charFrame = FrameRect(0, 0, kCharPreviewWidth, kCharPreviewHeight);
    // QRect::bottom() is the last row inside, here 131, so adding 9 puts the group at 140, 8
    // pixels below the frame.
    const int groupTop = charFrame.bottom() + 9, groupWidth = charFrame.width();
    auto direction = [this] { RadioDirectionClick(); };
    auto pattern = [this] { RadioPatternClick(); };
    BuildPicker(
        "动画图片",
        {
            {TKind::Panel, "Panel1", "", pane, 0, nullptr, "TabControl1", Into(Panel1)},
            {TKind::ScrollFrame, "ScrollFrame1", "", charFrame, 0, [this] { PaintBoard(ScrollFrame1, FBoard); },
             "Panel1", Into(ScrollFrame1)},
            {TKind::GroupBox, "GroupBox1", "方向", QRect(0, groupTop, groupWidth, 44), 0, nullptr, "Panel1"},
            {TKind::RadioButton, "RadioButton1", "上", QRect(10, 18, 42, 18), 0, direction, "GroupBox1",
             Into(FRadios[0])},
            {TKind::RadioButton, "RadioButton2", "右", QRect(56, 18, 42, 18), 0, direction, "GroupBox1",
             Into(FRadios[1])},
            {TKind::RadioButton, "RadioButton3", "下", QRect(102, 18, 42, 18), 0, direction, "GroupBox1",
             Into(FRadios[2])},
            {TKind::RadioButton, "RadioButton4", "左", QRect(148, 18, 42, 18), 0, direction, "GroupBox1",
             Into(FRadios[3])},
            {TKind::GroupBox, "GroupBox2", "样式", QRect(0, groupTop + 52, groupWidth, 44), 0, nullptr, "Panel1"},
            {TKind::RadioButton, "RadioButton5", "左区", QRect(10, 18, 56, 18), 0, pattern, "GroupBox2",
             Into(FRadios[4])},
            {TKind::RadioButton, "RadioButton6", "中区", QRect(72, 18, 56, 18), 0, pattern, "GroupBox2",
             Into(FRadios[5])},
            {TKind::RadioButton, "RadioButton7", "右区", QRect(134, 18, 56, 18), 0, pattern, "GroupBox2",
             Into(FRadios[6])},
            {TKind::Panel, "Panel2", "", pane, cfHidden, nullptr, "TabControl1", Into(Panel2)},
            {TKind::ScrollFrame, "ScrollFrame2", "", FrameRect(0, 0, kTilePreviewWidth, kTilePreviewHeight), 0,
             [this] { PaintBoard(ScrollFrame2, FTileBoard); }, "Panel2", Into(ScrollFrame2)},
        });
    SetUpPreview(ScrollFrame1);
    SetUpPreview(ScrollFrame2);
    // This filter lets a double click on a radio button confirm the form.
    for (QRadioButton* radio : FRadios) radio->installEventFilter(this);
    Sheet.SetSize(kCharSetWidth, kCharSetHeight);
    Sheet.Transparent = true;
}

std::vector<std::string> TFormSelEvChar::LeadingEntries() const {
    std::vector<std::string> names;
    // The entries are in code page 936, like the material names they share the list with, while
    // the literals are UTF-8.
    for (const char* name : kTilePageNames) names.push_back(Utf8ToCp936(name));
    return names;
}

void TFormSelEvChar::BeforeListing() {
    // A tile number from a damaged map file would open on a character set and
    // turn the tile into a character on OK.
    TileOffset = SoundTileOffset(TileOffset);
    // Keeps setChecked from running the radio handlers, which would redraw before a list line is
    // chosen.
    TUpdating updating(*this);
    // The clamps keep the indexes inside FRadios: 0..3 for the directions, 4..6 for the patterns.
    FRadios[size_t(std::clamp(Direction, 0, 3))]->setChecked(true);
    FRadios[size_t(4 + std::clamp(Pattern, 0, 2))]->setChecked(true);
}

int TFormSelEvChar::InitialEntry() {
    // An empty name means the page shows a tile, and the page number serves as the list index.
    if (FileName.empty()) return TilePageOf(TileOffset);
    return TFormSelGraphic::InitialEntry();
}

void TFormSelEvChar::LeadingEntryChosen(int index) {
    FileName.clear();
    // RefreshPreview derives the page from TileOffset, so the offset must move to the chosen page
    // before the redraw.
    TileOffset = TileOnPage(index, TileOffset);
    FTilePage = true;
    Panel1->hide();
    Panel2->show();
}

void TFormSelEvChar::MaterialChosen() {
    // TileOffset is left alone, so going back to a tile page starts from the last tile.
    FTilePage = false;
    Panel2->hide();
    Panel1->show();
}

void TFormSelEvChar::RefreshPreview() {
    if (!FTilePage) {
        DrawCharacters(FBoard, Sheet, Direction, Pattern, CharIndex);
        ScrollFrame1->viewport()->update();
        return;
    }
    FTileBoard.SetSize(kTilePreviewWidth, kTilePreviewHeight);
    // A page is 6 columns by 8 rows of 32 pixels, which fills 192 x 256. Offset 100 is page 2, row
    // 0, column 4 (96 + 0 + 4), drawn as tile 10100.
    const int page = TilePageOf(TileOffset);
    // A renderer without a chip set (the map names none the database has) draws nothing.
    if (ChipSetGraphic && ChipSetGraphic->ChipSet())
        for (int row = 0; row < kTilesPerPage / kTilePageColumns; ++row)
            for (int column = 0; column < kTilePageColumns; ++column)
                ChipSetGraphic->DrawTile(FTileBoard, column * 32, row * 32, 32, false,
                                         kFirstUpperTile + page * kTilesPerPage + row * kTilePageColumns + column, 0);
    DrawSelectionFrame(FTileBoard, kWhite, TilePreviewFrame(TileOffset));
    ScrollFrame2->viewport()->update();
}

void TFormSelEvChar::PreviewPressed(TScrollFrame* frame, int x, int y) {
    if (frame == ScrollFrame1) {
        const int hit = CharPreviewHit(x, y);
        if (hit < 0 || hit == CharIndex) return;
        CharIndex = hit;
    } else {
        // The page is passed in because the hit is a complete TileOffset and not a position within
        // the page.
        const int hit = TilePreviewHit(TilePageOf(TileOffset), x, y);
        if (hit < 0 || hit == TileOffset) return;
        TileOffset = hit;
    }
    RefreshPreview();
}

void TFormSelEvChar::RadioDirectionClick() {
    // The four buttons share this handler, so it looks for the checked one; its index is the
    // Direction value.
    for (int i = 0; i < 4; ++i)
        if (FRadios[size_t(i)]->isChecked()) Direction = i;
    RefreshPreview();
}

void TFormSelEvChar::RadioPatternClick() {
    // The pattern buttons follow the four directions in FRadios, so button 5 gives Pattern 1.
    for (int i = 0; i < 3; ++i)
        if (FRadios[size_t(4 + i)]->isChecked()) Pattern = i;
    RefreshPreview();
}

bool TFormSelEvChar::eventFilter(QObject* watched, QEvent* event) {
    // The first click of the pair has already checked the button, so OK returns the new value.
    if (event->type() == QEvent::MouseButtonDblClick &&
        std::find(FRadios.begin(), FRadios.end(), watched) != FRadios.end()) {
        Dispatch([this] { Confirm(); });
        return true;
    }
    // Preview presses are handled in the base, so everything else must be passed on.
    return TFormSelGraphic::eventFilter(watched, event);
}

} // namespace zev
