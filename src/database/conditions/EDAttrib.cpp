/*
 * Declares the attribute page as data and leaves the list, the editing and the storing to
 * TEntryListPage. Each row of kRows places one control, and where it has a binding it also names
 * the TNoxAttribItem member that the control edits; the two radio buttons share AttribKind and are
 * told apart by their tags 0 and 1. kList ties the page to the DBAttrib table and picks the rows
 * of the list and of the maximum button by name. The constructor adds what the tables do not hold,
 * the rank glyphs. The fifth rate alone accepts values below zero, down to -999.
 */
#include "database/conditions/EDAttrib.h"

#include "database/RankGlyphs.h"

#include "controls/FormBuilder.h"
#include "controls/SmartListBox.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Attrib.h"

#include <QLabel>

namespace zev {

namespace {

using R = TNoxAttribItem;

// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",     "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",    "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",    "名称",               {196,   4, 176,  48}},
    {TKind::Edit,         "OverEdit1",    "",                   {  8,  20, 160,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 8, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",    "种类属性",           {196,  58, 176,  68}},
    {TKind::RadioButton,  "RadioButton1", "武器属性",           {  8,  20, 160,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = Member<&R::AttribKind>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton2", "魔法属性",           {  8,  42, 160,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = Member<&R::AttribKind>(), .Tag = 1}},
    {TKind::GroupBox,     "GroupBox3",    "效果量变动率",       {196, 132, 176, 160}},
    {TKind::Label,        "ImageA",       "",                   { 12,  24,  16,  16}, "GroupBox3"},
    {TKind::DialEdit,     "DialEdit1",    "0..1000",            { 36,  22,  96,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = Member<&R::RateA>()}},
    {TKind::Label,        "Label1",       "%",                  {138,  25,  20,  14}, "GroupBox3"},
    {TKind::Label,        "ImageB",       "",                   { 12,  52,  16,  16}, "GroupBox3"},
    {TKind::DialEdit,     "DialEdit2",    "0..1000",            { 36,  50,  96,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = Member<&R::RateB>()}},
    {TKind::Label,        "Label2",       "%",                  {138,  53,  20,  14}, "GroupBox3"},
    {TKind::Label,        "ImageC",       "",                   { 12,  80,  16,  16}, "GroupBox3"},
    {TKind::DialEdit,     "DialEdit3",    "0..1000",            { 36,  78,  96,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = Member<&R::RateC>()}},
    {TKind::Label,        "Label3",       "%",                  {138,  81,  20,  14}, "GroupBox3"},
    {TKind::Label,        "ImageD",       "",                   { 12, 108,  16,  16}, "GroupBox3"},
    {TKind::DialEdit,     "DialEdit4",    "0..1000",            { 36, 106,  96,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = Member<&R::RateD>()}},
    {TKind::Label,        "Label4",       "%",                  {138, 109,  20,  14}, "GroupBox3"},
    {TKind::Label,        "ImageE",       "",                   { 12, 136,  16,  16}, "GroupBox3"},
    {TKind::DialEdit,     "DialEdit5",    "-999..1000",         { 36, 134,  96,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = Member<&R::RateE>()}},
    {TKind::Label,        "Label5",       "%",                  {138, 137,  20,  14}, "GroupBox3"},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBAttrib(); },
                           .Format = 580,
                           .Memory = &DataBaseMemory().Attrib,
                           .Menu = {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"属性", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

// The base gets both tables, and the body only fetches the five glyph labels, fills them and
// starts the page.
TFormEDAttrib::TFormEDAttrib(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    // Rows are found by their name in kRows, not by position, so rows can be moved freely but a
    // renamed label must be renamed here too. The index follows the rank: slot 0 stands beside
    // RateA and slot 4 beside RateE.
    StoreControl(RowNamed(kRows, "ImageA"), Images[0]);
    StoreControl(RowNamed(kRows, "ImageB"), Images[1]);
    StoreControl(RowNamed(kRows, "ImageC"), Images[2]);
    StoreControl(RowNamed(kRows, "ImageD"), Images[3]);
    StoreControl(RowNamed(kRows, "ImageE"), Images[4]);
    // Dereferences the label pointers, so the five calls above must come first. Rank 0 is the
    // glyph beside RateA.
    for (int rank = 0; rank < 5; ++rank) Images[size_t(rank)]->setPixmap(RankGlyph(rank));
    // Comes last, when the labels already carry their glyphs.
    Start();
}

} // namespace zev
