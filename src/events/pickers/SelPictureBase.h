#pragma once
// The picture pickers of the database fields: nine small modal dialogs, each
// choosing one picture of one material folder (a title picture, a chip set, a
// monster ...). They share one protocol, held here by TFormSelPictureBase:
//   1. the sheet is made at the member's size when the form is created;
//   2. when shown, the folder is listed (the project's pictures, then those only
//      in the shared package with " <QRB>") under the busy cursor;
//   3. the line of FileName is selected (else FileName + " <QRB>", else line 0,
//      letters compared in either case) and scrolled to the seventh visible line;
//   4. the selection handler takes FileName from the line, loads the picture
//      (errors swallowed: an unreadable or missing file leaves an empty sheet)
//      and repaints the preview;
//   5. the preview paint draws the sheet on a board as the member's paint kind
//      says and copies the board onto the preview frame;
//   6. a double click on a list line or on the preview presses OK;
//   7. the caller reads FileName and the member's extras after OK.
// The members differ only by their row of the member table and by what they add
// through the hooks below.
#include "ZEV_RT/CindralSheet.h"
#include "controls/FormBuilder.h"
#include "controls/NoxBase.h"

#include <QPoint>

#include <array>
#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace zev {

class TIconListBox;
class TScrollFrame;

// How a member draws its sheet on the preview's board.
enum class TPicturePaint {
    // A board of the sheet's size with the sheet at full size from the origin,
    // copied unscaled to the preview's origin (a preview smaller than the board
    // shows its top-left part: the system graphic's top 80 rows).
    FullSize,
    // The whole sheet stretched to half size on a board of the preview size.
    HalfSize,
    // The top-left area twice the preview size stretched to half size on a board
    // of the preview size (the battle animations: 480 x 480 into 240 x 240).
    HalfCrop,
    // The battler sprite sheets: a board of the preview size (4 x 2 cells) filled
    // with palette colour 0; the first cell of each of the 8 animation rows at
    // ((row mod 4) x cell, (row div 4) x cell). The cell is preview width / 4.
    // The member frames the chosen row itself.
    CellGrid,
    // A board of the preview size filled with palette colour 0, the sheet at full
    // size centred on it (cut evenly on both sides when larger).
    Centred,
};

// One row of the member table. Caption is UTF-8; sizes in pixels.
struct TPictureMember {
    const char* ClassName;
    const char* Caption;
    const char* Folder;
    int SheetWidth, SheetHeight; // 0 x 0 for an auto-sized sheet
    bool Transparent;
    bool AutoSize;
    int PreviewWidth, PreviewHeight; // the preview frame's client area
    TPicturePaint Paint;
};

// The nine members in the order TFormSelTitle, TFormSelGameOver,
// TFormSelAccessory, TFormSelChipSet, TFormSelSystem, TFormSelBattle,
// TFormSelCBAWeapon, TFormSelCBAStandard, TFormSelMonster. TFormSelBattle's row
// is its first tab (folder Battle); TFormSelSystem's is its first mode (folder
// System).
inline constexpr int kPictureMemberCount = 9;
extern const std::array<TPictureMember, kPictureMemberCount> kPictureMembers;
// The row of a member class (raises std::out_of_range for an unknown name).
const TPictureMember& PictureMember(const char* className);

// A material list with its preview: the folder it lists, the preview's size and
// paint, the two controls, the lines as the model spells them and the board the
// preview was drawn on last. A picker has one (Pane1: IconListBox1 and
// ScrollFrame1); TFormSelBattle adds a second for its second tab.
struct TPicturePane {
    TPicturePane(const char* listName, const char* frameName, const char* folder, int previewWidth, int previewHeight,
                 TPicturePaint paint)
        : ListName(listName), FrameName(frameName), Folder(folder), PreviewWidth(previewWidth),
          PreviewHeight(previewHeight), Paint(paint) {}
    TPicturePane(const TPicturePane&) = delete;
    TPicturePane& operator=(const TPicturePane&) = delete;

    const char* ListName;  // the list's component name
    const char* FrameName; // the preview frame's component name
    const char* Folder;
    int PreviewWidth, PreviewHeight;
    TPicturePaint Paint;

    TIconListBox* List = nullptr;
    TScrollFrame* Frame = nullptr;
    std::vector<std::string> Entries;
    TCindralBoard Board;
};

class TFormSelPictureBase : public TFormNoxBase {
    Q_OBJECT
public:
    // The chosen material's name without extension and " <QRB>" (code page 936);
    // in: the stored name; out: the chosen one, "" when the folder is empty.
    std::string FileName;

    // The picture of the chosen file (owned; its size per member).
    TCindralSheet Sheet;
    // IconListBox1 and ScrollFrame1 with the member's folder.
    TPicturePane Pane1;
    TIconListBox* IconListBox1 = nullptr;
    TScrollFrame* ScrollFrame1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The member's row (TFormSelSystem's second-graphic mode switches it).
    const TPictureMember& Member() const { return *FMember; }
    // The lines of IconListBox1 as the model spells them.
    const std::vector<std::string>& Entries() const { return Pane1.Entries; }
    // The board ScrollFrame1 was drawn from last.
    const TCindralBoard& Preview() const { return Pane1.Board; }

    // The selection handler of IconListBox1 (SelectPicture on Pane1).
    void IconListBox1Click();
    // The paint of ScrollFrame1 (PaintPreview on Pane1).
    void ScrollFrame1Paint();
    // Double clicks: both press OK (the list's only while ListDblClickConfirms).
    void IconListBox1DblClick();
    void ScrollFrame1DblClick();

protected:
    // Sets the caption, makes the sheet at the row's size with its switches and
    // sets up Pane1 from the row; the subclass then calls BuildPicker.
    TFormSelPictureBase(QWidget* owner, const TPictureMember& member);

    // Builds the window of the usual shape: Pane1's list at the left, its
    // preview at the right, ExtraRows below the preview (their geometry relative
    // to the free area's top-left corner, at the list's right and below the
    // preview; ExtraHeight is the height they need there), OK and Cancel at the
    // bottom right. Finds the controls and sets up Pane1.
    void BuildPicker(std::vector<TRowSpec> extraRows = {}, int extraHeight = 0);
    // Builds a window of the member's own shape: Rows (the panes' rows from
    // PaneRows and the member's own) on a client area of Width x Height, then OK
    // and Cancel at its bottom right; sets up each pane of Panes (Pane1 first).
    void BuildPickerRows(std::vector<TRowSpec> rows, int clientWidth, int clientHeight,
                         const std::vector<TPicturePane*>& panes);
    // The list (ListHeight high) at Origin of Parent (a container row's name;
    // the form when null) and the pane's preview frame at its right, its client
    // area the pane's preview size; their handlers go to the pane.
    std::vector<TRowSpec> PaneRows(TPicturePane& pane, const char* parent, QPoint origin, int listHeight);
    // The outer size of a preview frame around a client area (the frame's border).
    static QSize PreviewFrameSize(int clientWidth, int clientHeight);
    // Switches to another row: caption, sheet size and switches, Pane1's folder,
    // preview size (the frame is resized to it) and paint. Before listing only.
    void UseMember(const TPictureMember& member);

    // Steps 2 to 4 for one pane: lists its folder under the busy cursor,
    // ListFilled, preselects FileName, puts the top line at selected - 6, then
    // runs SelectPicture once.
    void ListPictures(TPicturePane& pane);
    // Step 4: FileName from the pane's selected line ("" for none), the picture
    // loaded from the pane's folder, PictureLoaded, the preview redrawn.
    void SelectPicture(TPicturePane& pane);
    // Draws the pane's board (DrawPreview) and repaints its frame.
    void RefreshPreview(TPicturePane& pane);
    // Step 5 for one pane: copies its board onto its frame.
    void PaintPreview(TPicturePane& pane);
    // Presses ButtonOk.
    void Confirm();

    // --- Hooks ---
    // When shown, before anything is listed: the pane to list (Pane1 unless
    // overridden). TFormSelSystem sets its mode here; TFormSelBattle selects
    // the tab of Large and answers its pane.
    virtual TPicturePane& OpeningPane() { return Pane1; }
    // After a pane's list is filled, before the preselection.
    virtual void ListFilled(TPicturePane& /*pane*/) {}
    // After SelectPicture loaded the picture into Sheet, before the repaint.
    virtual void PictureLoaded(TPicturePane& /*pane*/) {}
    // After the opening listing and selection (the end of FormShow).
    virtual void Opened() {}
    // Draws Sheet on the pane's board as the pane's paint kind says; a member
    // that adds to a kind calls this first.
    virtual void DrawPreview(TPicturePane& pane);
    // A mouse press at (X, Y) of a pane's preview (after it took the focus).
    virtual void PreviewPressed(TPicturePane& /*pane*/, int /*x*/, int /*y*/) {}
    // Whether a double click on a list line presses OK (not for the CBA members).
    virtual bool ListDblClickConfirms() const { return true; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void SetUpPane(TPicturePane& pane);
    TPicturePane* PaneOf(QObject* watched);

    const TPictureMember* FMember;
    std::vector<TPicturePane*> FPanes;
};

} // namespace zev
