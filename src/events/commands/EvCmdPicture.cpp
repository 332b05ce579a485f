// The picture commands: show a picture (11110), move it (11120) and erase it (11130).
// One remembered picture set serves all three: a show followed by a new move starts
// the move with the shown picture's number, place, magnification, transparency, tone
// and effect. The file comes from the picture picker, the tone and effect from the
// further display properties.
#include "EvCmdDecl.h"
#include "EvCmdPickerFields.h"
#include "EvPictureEx.h"

#include "LastUsed.h"
#include "controls/DashBox.h"
#include "controls/Placement.h"
#include "editor/SelPicture.h"
#include "events/core/ScreenEffectRules.h"
#include "platform/qt/QtText.h"

namespace zev {

namespace {

using namespace bind;

// The values of 11110 and 11120 in one order: the seven properties from Red on are
// handed to the properties dialog as they stand.
enum {
    // The numbers index the value tables below, so this order and that of ZEV_PICTURE_VALUES must
    // change together.
    Number,
    // 0 takes the centre from X and Y, 1 from the variables XVariable and YVariable. The controls
    // and the parameter rows both test it.
    PositionMode,
    X,
    Y,
    XVariable,
    YVariable,
    Magnification,
    Upper,
    Lower,
    Red,
    Green,
    Blue,
    Saturation,
    // Decides which of the next two values is stored: 1 the speed, 2 the strength.
    Effect,
    Speed,
    Strength,
    // This is 16, and both commands number their own values from it: MovesWithMap and Time are
    // both 16, TransparentColour and Wait both 17. They do not collide because each command has
    // its own value table. A new common value goes before this line and into the shared macro.
    CommonCount,
    // 11110
    MovesWithMap = CommonCount,
    TransparentColour,
    ShowCount,
    // 11120
    Time = CommonCount,
    Wait,
    MoveCount,
};

// Turns a member of the remembered picture record into a plain function without arguments. The
// compile-time tables can hold the address of such a function, while the record itself is reached
// when the function is called. Commands that name the same member therefore work on the same
// remembered value.
template <TLastUsedValue TLastPicture::*Member>
TLastUsedValue& Shared() {
    return LastPicture().*Member;
}
// The file name is a TLastUsedText, so it does not fit the template above and has its own
// function.
TLastUsedText& SharedFile() { return LastPicture().FileName; }

// The further display properties are the seven values from Red on.
using TEx = TFormEvPictureEx;
// The null text field keeps the properties dialog away from the working text, so the file name of
// a show is untouched by it. One table serves both commands because the indices from Red to
// Strength lie in their common part.
constexpr TPickerFields<TEx, 7> kProperties{nullptr,
                                            {{{&TEx::Red, Red},
                                              {&TEx::Green, Green},
                                              {&TEx::Blue, Blue},
                                              {&TEx::Saturation, Saturation},
                                              {&TEx::Effect, Effect},
                                              {&TEx::RotationSpeed, Speed},
                                              {&TEx::WaveStrength, Strength}}}};

} // namespace

// The show and the move: the properties box shows the tone and the effect as text.
class TFormEvCmdPicture : public TFormEvCmdDecl {
    Q_OBJECT
public:
    // The row number is passed in because the two tables differ: five rows precede the common ones
    // in the show and three in the move, so DashBox4 sits two rows later in the show.
    TFormEvCmdPicture(QWidget* owner, const TEvCmdDecl& decl, int propertiesRow) : TFormEvCmdDecl(owner, decl) {
        StoreControl(propertiesRow, DashBox4);
    }

    // Null until the constructor body has run. An AfterUpdate called while the base is being
    // constructed would not reach the override below, since the derived part does not exist yet.
    TDashBox* DashBox4 = nullptr;

    // Runs the further display properties on the seven values; OK takes them back.
    void EditProperties() {
        // The answer of RunPicker is not needed: without OK it returns before copying anything
        // back, and the seven values remain as they were.
        TFormEvPictureEx properties(this);
        CenterPickerOnOwner(properties, *this);
        RunPicker(properties, *this, kProperties);
    }

protected:
    // The row of DashBox4 has no binding to a working value, so its text is made here from the
    // seven values. The text is in code page 936 and must be converted for Qt.
    void AfterUpdate() override {
        DashBox4->SetText(FromCp936(PicturePropertiesText(Values[Red], Values[Green], Values[Blue], Values[Saturation],
                                                          Values[Effect], Values[Speed], Values[Strength])));
    }
};

// The class stands before the tables because kShowControls needs the address of PickFile. Its
// constructor in turn needs the tables, so it is declared here and defined after them.
class TFormEvCmd11110 final : public TFormEvCmdPicture {
    Q_OBJECT
public:
    explicit TFormEvCmd11110(QWidget* owner);

    // Opens the picture picker on the current file; its OK takes the chosen name.
    void PickFile() {
        // The current name must be set before the picker is shown. Leaving the picker without OK
        // keeps the old Text.
        TFormSelPicture picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.PictureName = Text;
        if (picker.ShowModal() == mrOk) Text = picker.PictureName;
    }
};

namespace {

// clang-format off
#define ZEV_PICTURE_VALUES                                                   \
    {.Start = 1, .Shared = &Shared<&TLastPicture::Number>},                  \
    {.Start = 0, .Shared = &Shared<&TLastPicture::PositionMode>},            \
    {.Start = 160, .Shared = &Shared<&TLastPicture::X>},                     \
    {.Start = 120, .Shared = &Shared<&TLastPicture::Y>},                     \
    {.Start = 1, .Shared = &Shared<&TLastPicture::XVariable>},               \
    {.Start = 1, .Shared = &Shared<&TLastPicture::YVariable>},               \
    {.Start = 100, .Shared = &Shared<&TLastPicture::Magnification>},         \
    {.Start = 0, .Shared = &Shared<&TLastPicture::UpperTransparency>},       \
    {.Start = 0, .Shared = &Shared<&TLastPicture::LowerTransparency>},       \
    {.Start = 100, .Shared = &Shared<&TLastPicture::Red>},                   \
    {.Start = 100, .Shared = &Shared<&TLastPicture::Green>},                 \
    {.Start = 100, .Shared = &Shared<&TLastPicture::Blue>},                  \
    {.Start = 100, .Shared = &Shared<&TLastPicture::Saturation>},            \
    {.Start = 0, .Shared = &Shared<&TLastPicture::Effect>},                  \
    {.Start = 5, .Shared = &Shared<&TLastPicture::RotationSpeed>},           \
    {.Start = 5, .Shared = &Shared<&TLastPicture::WaveStrength>}

// The macro supplies entries 0 to 15 and the two rows after it are 16 and 17, matching
// MovesWithMap and TransparentColour.
constexpr TEvValue kShowValues[] = {
    ZEV_PICTURE_VALUES,
    {.Start = 0, .Shared = &Shared<&TLastPicture::MovesWithMap>},
    {.Start = 1, .Shared = &Shared<&TLastPicture::TransparentColour>},
};
// This checks the number of entries and not their order. Two swapped rows would still compile and
// tie a value to another value's start and remembered field.
static_assert(std::size(kShowValues) == ShowCount);

// The wait option is remembered outside the picture record, through LastWaitOption, and the time
// has no shared value at all. A show therefore passes neither of them on to a move.
constexpr TEvValue kMoveValues[] = {
    ZEV_PICTURE_VALUES,
    {.Start = 10}, // Time: the move's own
    {.Start = 1, .Shared = &LastWaitOption},
};
static_assert(std::size(kMoveValues) == MoveCount);
#undef ZEV_PICTURE_VALUES

// The rows both commands show: the place by values or by variables (the other row
// greyed and emptied), the magnification, the transparency and the properties box.
// Top is where the place group starts on the tab; Caption its caption.
#define ZEV_PICTURE_ROWS(Top, Caption)                                                                   \
    {TKind::GroupBox, "GroupBox3", Caption, {8, Top, 409, 94}, "TabControl1"},                          \
    {TKind::RadioButton, "RadioButton1", "数值指定", {10, 20, 84, 18}, "GroupBox3",                       \
     {.Bind = Radio, .Value = PositionMode, .Flags = efRefresh}},                                      \
    {TKind::Label, "Label1", "X :", {100, 22, 20, 14}, "GroupBox3", {.Enabled = When(PositionMode, 0)}}, \
    {TKind::DialEdit, "DialEdit2", "-640..960", {122, 18, 80, 20}, "GroupBox3",                         \
     {.Bind = Dial, .Value = X, .Enabled = When(PositionMode, 0)}},                                    \
    {TKind::Label, "Label2", "Y :", {214, 22, 20, 14}, "GroupBox3", {.Enabled = When(PositionMode, 0)}}, \
    {TKind::DialEdit, "DialEdit3", "-480..720", {236, 18, 80, 20}, "GroupBox3",                         \
     {.Bind = Dial, .Value = Y, .Enabled = When(PositionMode, 0)}},                                    \
    {TKind::RadioButton, "RadioButton2", "变量指定", {10, 46, 84, 18}, "GroupBox3",                       \
     {.Bind = Radio, .Value = PositionMode, .Tag = 1, .Flags = efRefresh}},                            \
    {TKind::Label, "Label3", "X :", {100, 48, 20, 14}, "GroupBox3", {.Enabled = When(PositionMode, 1)}}, \
    {TKind::DashBox, "DashBox2", "", {122, 44, 180, 20}, "GroupBox3",                                   \
     {.Bind = VariableBox, .Value = XVariable, .Enabled = When(PositionMode, 1)}},                     \
    {TKind::Label, "Label4", "Y :", {100, 70, 20, 14}, "GroupBox3", {.Enabled = When(PositionMode, 1)}}, \
    {TKind::DashBox, "DashBox3", "", {122, 66, 180, 20}, "GroupBox3",                                   \
     {.Bind = VariableBox, .Value = YVariable, .Enabled = When(PositionMode, 1)}},                     \
    {TKind::GroupBox, "GroupBox5", "扩大率", {8, Top + 100, 130, 46}, "TabControl1"},                    \
    {TKind::DialEdit, "DialEdit4", "0..2000,5", {10, 18, 80, 20}, "GroupBox5",                          \
     {.Bind = Dial, .Value = Magnification}},                                                          \
    {TKind::Label, "Label5", "%", {96, 21, 20, 14}, "GroupBox5"},                                       \
    {TKind::GroupBox, "GroupBox6", "透明度", {146, Top + 100, 271, 46}, "TabControl1"},                  \
    {TKind::DialEdit, "DialEdit5", "0..100,5", {10, 18, 70, 20}, "GroupBox6",                           \
     {.Bind = Dial, .Value = Upper}},                                                                  \
    {TKind::Label, "Label6", "% 上", {84, 21, 40, 14}, "GroupBox6"},                                    \
    {TKind::DialEdit, "DialEdit6", "0..100,5", {136, 18, 70, 20}, "GroupBox6",                          \
     {.Bind = Dial, .Value = Lower}},                                                                  \
    {TKind::Label, "Label7", "% 下", {210, 21, 40, 14}, "GroupBox6"},                                   \
    {TKind::GroupBox, "GroupBox7", "其他显示属性", {8, Top + 152, 409, 46}, "TabControl1"},               \
    {TKind::DashBox, "DashBox4", "", {10, 18, 389, 20}, "GroupBox7",                                    \
     {.Flags = efRefresh, .Handler = &Call<&TFormEvCmdPicture::EditProperties>}}

// The common rows start at 58: the place group ends at 58 + 94 = 152, the magnification and
// transparency fill 158 to 204, and the properties box 210 to 256. The show's own rows follow at
// 262, so a change of height in the macro moves the room left for them in both tables.
constexpr TEvControl kShowControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 425, 340}},
    {TKind::GroupBox, "GroupBox1", "图片编号", {8, 6, 110, 46}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "1..50", {10, 18, 90, 20}, "GroupBox1", {.Bind = Dial, .Value = Number}},
    {TKind::GroupBox, "GroupBox2", "附加图片", {126, 6, 291, 46}, "TabControl1"},
    {TKind::DashBox, "DashBox1", "", {10, 18, 271, 20}, "GroupBox2", {.Bind = TextBox, .Handler = &Call<&TFormEvCmd11110::PickFile>}},
    ZEV_PICTURE_ROWS(58, "显示位置(中心座标)"),
    {TKind::CheckBox, "CheckBox1", "显示位置与地图连动", {8, 262, 200, 18}, "TabControl1",
     {.Bind = Check, .Value = MovesWithMap}},
    {TKind::GroupBox, "GroupBox4", "透明色", {8, 284, 130, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButton3", "有", {10, 20, 50, 18}, "GroupBox4",
     {.Bind = Radio, .Value = TransparentColour, .Tag = 1}},
    {TKind::RadioButton, "RadioButton4", "无", {66, 20, 50, 18}, "GroupBox4",
     {.Bind = Radio, .Value = TransparentColour, .Tag = 0}},
};

// There is no file row here, as a move works on a picture by its number. The time counts tenths of
// a second: 10 is one second and the limit of 1000 is 100 seconds.
constexpr TEvControl kMoveControls[] = {
    {TKind::TabControl, "TabControl1", "", {8, 8, 425, 316}},
    {TKind::GroupBox, "GroupBox1", "图片编号", {8, 6, 110, 46}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "1..50", {10, 18, 90, 20}, "GroupBox1", {.Bind = Dial, .Value = Number}},
    ZEV_PICTURE_ROWS(58, "移动位置(中心座标)"),
    {TKind::GroupBox, "GroupBox8", "移动所需时间", {8, 262, 200, 46}, "TabControl1"},
    {TKind::DialEdit, "DialEdit7", "0..1000", {10, 18, 80, 20}, "GroupBox8", {.Bind = Dial, .Value = Time}},
    {TKind::Label, "Label8", "×0.1 秒", {96, 21, 60, 14}, "GroupBox8"},
    {TKind::GroupBox, "GroupBox9", "选项", {216, 262, 201, 46}, "TabControl1"},
    {TKind::CheckBox, "CheckBox2", "等待移动结束", {10, 20, 180, 18}, "GroupBox9", {.Bind = Check, .Value = Wait}},
};
#undef ZEV_PICTURE_ROWS

// Parameter 2 and 3 are the centre by values or the variables holding it; a mode
// that is neither reads nothing there and writes 0. The speed and the strength share
// parameter 13, read and written by the effect.
#define ZEV_PICTURE_PLACE                                                                              \
    {0, Number}, {1, PositionMode}, {2, X, When(PositionMode, 0)}, {2, XVariable, When(PositionMode, 1)}, \
        {3, Y, When(PositionMode, 0)}, {3, YVariable, When(PositionMode, 1)}, {5, Magnification}, {6, Upper}
// Both rows of parameter 13 test Effect, so its meaning depends on parameter 12. With effect 2 and
// strength 7 the line holds 2 and 7, and reading it back sets Strength and leaves Speed alone.
#define ZEV_PICTURE_LOOK                                                                               \
    {8, Red}, {9, Green}, {10, Blue}, {11, Saturation}, {12, Effect}, {13, Speed, When(Effect, 1)},        \
        {13, Strength, When(Effect, 2)}

// A line of fewer than 16 parameters (the show) or 17 (the move) has no lower half
// of its own: it takes the upper half's.
constexpr TEvParam kShowReading[] = {
    ZEV_PICTURE_PLACE, {6, Lower}, {4, MovesWithMap}, {7, TransparentColour}, ZEV_PICTURE_LOOK,
    {14, Lower, {}, IfPresent, 15},
};
// Unlike the reading table, this one has no row putting Lower into parameter 6, which belongs to
// Upper. With Upper 30 and Lower 60 it writes 30 to parameter 6 and 60 to 14. Reading takes 30 for
// Lower first and then replaces it by 60; in a short line the 30 remains.
constexpr TEvParam kShowWriting[] = {
    ZEV_PICTURE_PLACE, {4, MovesWithMap}, {7, TransparentColour}, ZEV_PICTURE_LOOK, {14, Lower},
};
// Parameter 14 is the time here but the lower transparency in the show, so the two commands cannot
// exchange their tables. As in the show, the fallback from parameter 6 must come before the row
// that reads the real lower half.
constexpr TEvParam kMoveReading[] = {
    ZEV_PICTURE_PLACE, {6, Lower}, ZEV_PICTURE_LOOK, {14, Time}, {15, Wait}, {16, Lower, {}, IfPresent},
};
// Parameters 4 and 7 have no row: in the show they hold the map link and the transparent colour,
// for which the move has no working value.
constexpr TEvParam kMoveWriting[] = {
    ZEV_PICTURE_PLACE, ZEV_PICTURE_LOOK, {14, Time}, {15, Wait}, {16, Lower},
};
#undef ZEV_PICTURE_PLACE
#undef ZEV_PICTURE_LOOK

// Reading and writing need separate tables because of the fallback for short lines. The window is
// 41 higher than the bottom of its tab control: 8 + 340 + 41 = 389, and for the move 8 + 316 + 41
// = 365.
constexpr TEvCmdDecl kShowDecl{.Code = 11110,
                               .Head = {"显示附加图片", 441, 389, "确定(&O)"},
                               .Values = kShowValues,
                               .Controls = kShowControls,
                               .Reading = kShowReading,
                               .Writing = kShowWriting,
                               .Text = {.Name = "File", .Shared = &SharedFile},
                               .OkNeedsText = true};
// No text is declared, so the move neither stores a file name nor needs one for OK.
constexpr TEvCmdDecl kMoveDecl{11120, {"移动附加图片", 441, 365, "确定(&O)"}, kMoveValues, kMoveControls,
                               kMoveReading, kMoveWriting};

// This table has a single entry, and the index Number fits it because it is 0, the first of the
// enum. Moving Number within the enum would break this command. The remembered number is the one
// the show and the move use.
constexpr TEvValue kEraseValues[] = {{.Start = 1, .Shared = &Shared<&TLastPicture::Number>}};
constexpr TEvControl kEraseControls[] = {
    {TKind::TabControl, "TabControl1", "", {8, 8, 177, 66}},
    {TKind::GroupBox, "GroupBox1", "图片编号", {8, 6, 161, 46}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "1..50", {10, 18, 100, 20}, "GroupBox1", {.Bind = Dial, .Value = Number}},
};
// Nothing here depends on the length of the line, so one table serves both reading and writing.
constexpr TEvParam kEraseParams[] = {{0, Number}};
constexpr TEvCmdDecl kEraseDecl{11130, {"消除附加图片", 274, 113, "确定(&O)"}, kEraseValues, kEraseControls,
                                kEraseParams, kEraseParams};
// clang-format on

} // namespace

// RowNamed finds the box by its name, so rows can be added before it without changing a number
// here.
TFormEvCmd11110::TFormEvCmd11110(QWidget* owner)
    : TFormEvCmdPicture(owner, kShowDecl, RowNamed(kShowControls, "DashBox4")) {}

// This class can follow the tables because the one handler in kMoveControls belongs to the common
// base class.
class TFormEvCmd11120 final : public TFormEvCmdPicture {
    Q_OBJECT
public:
    explicit TFormEvCmd11120(QWidget* owner)
        : TFormEvCmdPicture(owner, kMoveDecl, RowNamed(kMoveControls, "DashBox4")) {}
};

// Based directly on TFormEvCmdDecl, because it has no properties box: the AfterUpdate of
// TFormEvCmdPicture would have no DashBox4 to fill.
class TFormEvCmd11130 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11130(QWidget* owner) : TFormEvCmdDecl(owner, kEraseDecl) {}
};

// The form classes are defined in this source file, so code elsewhere gets them through these
// functions, as base pointers it owns.
std::unique_ptr<TFormEvCmdBase> NewEvCmd11110(QWidget* owner) { return std::make_unique<TFormEvCmd11110>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11120(QWidget* owner) { return std::make_unique<TFormEvCmd11120>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11130(QWidget* owner) { return std::make_unique<TFormEvCmd11130>(owner); }

} // namespace zev

#include "EvCmdPicture.moc"
