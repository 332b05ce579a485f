/*
 * Runs the map properties dialog on a working copy: the form itself carries the TMapProperties
 * fields, which ReadFromMap fills from a map and WriteToMap writes back. A table of rows describes
 * the controls and ties the bound ones to value indices; the constructor supplies an accessor for
 * each index, through which the row store moves values between fields and controls. FormShow
 * corrects the values, fills the controls and prepares the pictures. The panorama sheet and the
 * slot boards are loaded when their inputs change, and the paint handlers draw from them. The
 * encounter list has no row and is added by hand.
 */
#include "editor/EDMap.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/ScrollFrame.h"
#include "editor/EncounterList.h"
#include "editor/SelMap.h"
#include "editor/SelMusic.h"
#include "editor/SelPicture.h"
#include "editor/core/ChipSelector.h"
#include "editor/core/MapEditor.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <cstdio>

namespace zev {

namespace {

using P = TMapProperties;
using F = TFormEDMap;

// The dialog's values: the working copy's fields, the texts its two dash boxes show
// and what its rules ask beyond one field.
enum TValue {
    // These numbers index the accessor vector that the constructor fills, so a new value also
    // needs an entry there.
    vMapName,
    vChipSet,
    vScrollType,
    vMapWidth,
    vMapHeight,
    vEncounterSteps,
    vSpeedH,
    vSpeedV,
    vRoomWidth,
    vRoomHeight,
    vPanoramaUsed,
    vLoopH,
    vAutoH,
    vLoopV,
    vAutoV,
    vGeneratorUsed,
    vSurround,
    vWallHigh,
    vFloorB,
    vFloorC,
    vObstacleB,
    vObstacleC,
    vMusicType,
    vBackdropType,
    vTeleport,
    vEscape,
    vSave,
    vGeneratorMode,
    vPassageWidth,
    vMusicShown,    // the music's name while the music is set here, else nothing
    vBackdropShown, // the same for the backdrop
    // From here on the values have a getter alone: rules read them and no control writes them.
    vTopLevel,
    vScrollingH, // the panorama used, looping and scrolling by itself across
    vScrollingV, // the same downwards
    vPassages,   // the builder used for a kind of map with passages (below the obstacles)
    // Has to stay last, because it gives the accessor vector its size.
    kValueCount
};
// CheckChange receives a check box's place in CheckBoxes, counted from 0, and this is the one
// index it treats differently. The rows pass 1 to 11 for the other boxes.
enum { kCheckPanorama = 0 };

// Disabled controls keep showing their values. The choice that follows the parent
// map is off for a top-level map.
constexpr unsigned kPlain = efPlainEnable;
// Rules the picture, its button and the two looping boxes together, so ticking CheckBox1 opens
// them in one step.
constexpr TWhen kPanorama = When(vPanoramaUsed, 1);
// Automatic scrolling depends on looping in the same direction. With the panorama used and vLoopH
// 0, CheckBox3 is disabled while CheckBox2 stays enabled. The speed needs CheckBox3 ticked as well
// and reads vScrollingH for that.
constexpr TWhen kLoopingH = When(vPanoramaUsed, 1).And(vLoopH, 1);
constexpr TWhen kLoopingV = When(vPanoramaUsed, 1).And(vLoopV, 1);
// Used by the Tag 0 button of the five groups that can follow the parent. FormShow moves a
// top-level map off choice 0, so the chosen button is not a disabled one.
constexpr TWhen kBelowTop = When(vTopLevel, 0);
constexpr TWhen kGenerating = When(vGeneratorUsed, 1);
// Mode 1 is the Tag of RadioButtonF2, so the room sizes open for that kind of map alone; mode 2
// with the builder used leaves them disabled.
constexpr TWhen kRooms = When(vGeneratorUsed, 1).And(vGeneratorMode, 1);

// The previews of the optional slots follow their own "使用" box alone.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::GroupBox,    "GroupBox1",     "名称",         {  8,   4, 184,  46}},
    {TKind::Edit,        "OverEdit1",     "",           { 10,  18, 164,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = vMapName, .Tag = 24}},
    {TKind::GroupBox,    "GroupBox2",     "元件设定",       {  8,  54, 184,  46}},
    {TKind::ComboBox,    "ComboBox1",     "",           { 10,  18, 164,  20}, "GroupBox2", {.Bind = bind::WordCombo, .Value = vChipSet, .Tag = 1, .Handler = &Call<&F::RenderSlots>}},
    {TKind::GroupBox,    "GroupBox3",     "地图尺寸",       {  8, 104, 184,  46}},
    {TKind::DialEdit,    "DialEdit1",     "20..500",    { 10,  18,  72,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = vMapWidth}},
    {TKind::Label,       "Label1",        "×",          { 86,  21,  12,  14}, "GroupBox3"},
    {TKind::DialEdit,    "DialEdit2",     "15..500",    {102,  18,  72,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = vMapHeight}},
    {TKind::GroupBox,    "GroupBox4",     "卷动型式",       {  8, 154, 184,  46}},
    {TKind::ComboBox,    "ComboBox2",     "没有卷动\n垂直回圈\n水平回圈\n四面回圈", { 10,  18, 164,  20}, "GroupBox4", {.Bind = bind::WordCombo, .Value = vScrollType}},
    {TKind::GroupBox,    "GroupBox5",     "战斗遭遇",       {  8, 204, 184, 282}},
    {TKind::Label,       "Label2",        "敌方出现步数",     { 10, 258,  90,  14}, "GroupBox5"},
    {TKind::DialEdit,    "DialEdit3",     "0..999",     {104, 254,  70,  20}, "GroupBox5", {.Bind = bind::Dial, .Value = vEncounterSteps}},
    {TKind::GroupBox,    "GroupBox6",     "远景设定",       {200,   4, 184, 482}},
    {TKind::CheckBox,    "CheckBox1",     "使用远景",       { 10,  18, 160,  17}, "GroupBox6", {.Bind = bind::Check, .Value = vPanoramaUsed, .Handler = &Call<&F::CheckChange, kCheckPanorama>}},
    {TKind::GroupBox,    "GroupBox7",     "远景图片",       { 10,  40, 164, 252}, "GroupBox6", {.Enabled = kPanorama, .Flags = kPlain}},
    {TKind::ScrollFrame, "ScrollFrame1",  "",           { 10,  18, 144, 188}, "GroupBox7", {.Enabled = kPanorama, .Flags = kPlain, .Handler = &Call<&F::PaintPanorama>}},
    {TKind::Button,      "Button1",       "设定",         { 44, 216,  75,  25}, "GroupBox7", {.Enabled = kPanorama, .Flags = kPlain, .Handler = &Call<&F::Button1Click>}},
    {TKind::GroupBox,    "GroupBox8",     "选项",         { 10, 298, 164, 174}, "GroupBox6", {.Enabled = kPanorama, .Flags = kPlain}},
    {TKind::CheckBox,    "CheckBox2",     "横向回圈",       { 10,  20, 144,  17}, "GroupBox8", {.Bind = bind::Check, .Value = vLoopH, .Enabled = kPanorama, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 1>}},
    {TKind::CheckBox,    "CheckBox3",     "自动卷动",       { 26,  42, 128,  17}, "GroupBox8", {.Bind = bind::Check, .Value = vAutoH, .Enabled = kLoopingH, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 2>}},
    {TKind::Label,       "Label3",        "速度:",        { 42,  68,  36,  14}, "GroupBox8", {.Enabled = When(vScrollingH, 1), .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit4",     "-8..8",      { 80,  64,  64,  20}, "GroupBox8", {.Bind = bind::Dial, .Value = vSpeedH, .Enabled = When(vScrollingH, 1), .Flags = kPlain}},
    {TKind::CheckBox,    "CheckBox4",     "纵向回圈",       { 10,  96, 144,  17}, "GroupBox8", {.Bind = bind::Check, .Value = vLoopV, .Enabled = kPanorama, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 3>}},
    {TKind::CheckBox,    "CheckBox5",     "自动卷动",       { 26, 118, 128,  17}, "GroupBox8", {.Bind = bind::Check, .Value = vAutoV, .Enabled = kLoopingV, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 4>}},
    {TKind::Label,       "Label4",        "速度:",        { 42, 144,  36,  14}, "GroupBox8", {.Enabled = When(vScrollingV, 1), .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit5",     "-8..8",      { 80, 140,  64,  20}, "GroupBox8", {.Bind = bind::Dial, .Value = vSpeedV, .Enabled = When(vScrollingV, 1), .Flags = kPlain}},
    {TKind::GroupBox,    "GroupBox9",     "背景音乐",       {392,   4, 184,  90}},
    {TKind::RadioButton, "RadioButtonA1", "与母地图相同",     { 10,  20, 164,  17}, "GroupBox9", {.Bind = bind::Radio, .Value = vMusicType, .Tag = 0, .Enabled = kBelowTop, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonA2", "由事件指定",      { 10,  42, 164,  17}, "GroupBox9", {.Bind = bind::Radio, .Value = vMusicType, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonA3", "设定",         { 10,  64,  52,  17}, "GroupBox9", {.Bind = bind::Radio, .Value = vMusicType, .Tag = 2}},
    {TKind::DashBox,     "DashBoxA",      "",           { 62,  62, 112,  20}, "GroupBox9", {.Bind = bind::TextBox, .Value = vMusicShown, .Enabled = When(vMusicType, 2), .Flags = kPlain, .Handler = &Call<&F::DashBoxAClick>}},
    {TKind::GroupBox,    "GroupBox10",    "战斗背景",       {392, 102, 184,  90}},
    {TKind::RadioButton, "RadioButtonB1", "与母地图相同",     { 10,  20, 164,  17}, "GroupBox10", {.Bind = bind::Radio, .Value = vBackdropType, .Tag = 0, .Enabled = kBelowTop, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonB2", "以地形设定为准",    { 10,  42, 164,  17}, "GroupBox10", {.Bind = bind::Radio, .Value = vBackdropType, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonB3", "设定",         { 10,  64,  52,  17}, "GroupBox10", {.Bind = bind::Radio, .Value = vBackdropType, .Tag = 2}},
    {TKind::DashBox,     "DashBoxB",      "",           { 62,  62, 112,  20}, "GroupBox10", {.Bind = bind::TextBox, .Value = vBackdropShown, .Enabled = When(vBackdropType, 2), .Flags = kPlain, .Handler = &Call<&F::DashBoxBClick>}},
    {TKind::GroupBox,    "GroupBox11",    "传送",         {392, 200, 184,  90}},
    {TKind::RadioButton, "RadioButtonC1", "与母地图相同",     { 10,  20, 164,  17}, "GroupBox11", {.Bind = bind::Radio, .Value = vTeleport, .Tag = 0, .Enabled = kBelowTop, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonC2", "允许",         { 10,  42, 164,  17}, "GroupBox11", {.Bind = bind::Radio, .Value = vTeleport, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonC3", "禁止",         { 10,  64, 164,  17}, "GroupBox11", {.Bind = bind::Radio, .Value = vTeleport, .Tag = 2}},
    {TKind::GroupBox,    "GroupBox12",    "逃走",         {392, 298, 184,  90}},
    {TKind::RadioButton, "RadioButtonD1", "与母地图相同",     { 10,  20, 164,  17}, "GroupBox12", {.Bind = bind::Radio, .Value = vEscape, .Tag = 0, .Enabled = kBelowTop, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonD2", "允许",         { 10,  42, 164,  17}, "GroupBox12", {.Bind = bind::Radio, .Value = vEscape, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonD3", "禁止",         { 10,  64, 164,  17}, "GroupBox12", {.Bind = bind::Radio, .Value = vEscape, .Tag = 2}},
    {TKind::GroupBox,    "GroupBox13",    "储存",         {392, 396, 184,  90}},
    {TKind::RadioButton, "RadioButtonE1", "与母地图相同",     { 10,  20, 164,  17}, "GroupBox13", {.Bind = bind::Radio, .Value = vSave, .Tag = 0, .Enabled = kBelowTop, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonE2", "允许",         { 10,  42, 164,  17}, "GroupBox13", {.Bind = bind::Radio, .Value = vSave, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonE3", "禁止",         { 10,  64, 164,  17}, "GroupBox13", {.Bind = bind::Radio, .Value = vSave, .Tag = 2}},
    {TKind::GroupBox,    "GroupBox14",    "自动建立地图",     {584,   4, 290, 482}},
    {TKind::CheckBox,    "CheckBox6",     "使用地图自动建立",   { 10,  18, 200,  17}, "GroupBox14", {.Bind = bind::Check, .Value = vGeneratorUsed, .Handler = &Call<&F::CheckChange, 5>}},
    {TKind::GroupBox,    "GroupBox15",    "地图种类",       { 10,  38, 270,  40}, "GroupBox14", {.Enabled = kGenerating, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonF1", "通道",         { 10,  17,  56,  17}, "GroupBox15", {.Bind = bind::Radio, .Value = vGeneratorMode, .Tag = 0, .Enabled = kGenerating, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonF2", "房间",         { 72,  17,  56,  17}, "GroupBox15", {.Bind = bind::Radio, .Value = vGeneratorMode, .Tag = 1, .Enabled = kGenerating, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonF3", "迷宫",         {134,  17,  56,  17}, "GroupBox15", {.Bind = bind::Radio, .Value = vGeneratorMode, .Tag = 2, .Enabled = kGenerating, .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonF4", "障碍物",        {196,  17,  68,  17}, "GroupBox15", {.Bind = bind::Radio, .Value = vGeneratorMode, .Tag = 3, .Enabled = kGenerating, .Flags = kPlain}},
    {TKind::GroupBox,    "GroupBox16",    "通道宽度",       { 10,  82, 108,  40}, "GroupBox14", {.Enabled = When(vPassages, 1), .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonG1", "1x1",        { 10,  17,  44,  17}, "GroupBox16", {.Bind = bind::Radio, .Value = vPassageWidth, .Tag = 0, .Enabled = When(vPassages, 1), .Flags = kPlain}},
    {TKind::RadioButton, "RadioButtonG2", "2x2",        { 56,  17,  44,  17}, "GroupBox16", {.Bind = bind::Radio, .Value = vPassageWidth, .Tag = 1, .Enabled = When(vPassages, 1), .Flags = kPlain}},
    {TKind::GroupBox,    "GroupBox17",    "房间基础宽度",     {124,  82, 156,  40}, "GroupBox14", {.Enabled = kRooms, .Flags = kPlain}},
    {TKind::Label,       "Label5",        "X 宽",        {  8,  18,  28,  14}, "GroupBox17", {.Enabled = kRooms, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit6",     "2..20",      { 34,  14,  44,  20}, "GroupBox17", {.Bind = bind::Dial, .Value = vRoomWidth, .Enabled = kRooms, .Flags = kPlain}},
    {TKind::Label,       "Label6",        "Y宽",         { 84,  18,  24,  14}, "GroupBox17", {.Enabled = kRooms, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit7",     "2..15",      {106,  14,  44,  20}, "GroupBox17", {.Bind = bind::Dial, .Value = vRoomHeight, .Enabled = kRooms, .Flags = kPlain}},
    {TKind::CheckBox,    "CheckBox7",     "以墙壁(天花板)包围", { 10, 128, 200,  17}, "GroupBox14", {.Bind = bind::Check, .Value = vSurround, .Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 6>}},
    {TKind::GroupBox,    "GroupBox18",    "天花板",        { 10, 150,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame2",  "",           {  9,  16,  68,  68}, "GroupBox18", {.Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 0>}},
    {TKind::GroupBox,    "GroupBox19",    "墙壁(低)",      {102, 150,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame3",  "",           {  9,  16,  68,  68}, "GroupBox19", {.Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 1>}},
    {TKind::GroupBox,    "GroupBox20",    "墙壁(高)",      {194, 150,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame4",  "",           {  9,  16,  68,  68}, "GroupBox20", {.Enabled = When(vWallHigh, 1), .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 2>}},
    {TKind::CheckBox,    "CheckBox8",     "使用",         {  9,  86,  68,  17}, "GroupBox20", {.Bind = bind::Check, .Value = vWallHigh, .Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 7>}},
    {TKind::GroupBox,    "GroupBox21",    "地板 A",       { 10, 260,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame5",  "",           {  9,  16,  68,  68}, "GroupBox21", {.Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 3>}},
    {TKind::GroupBox,    "GroupBox22",    "地板 B",       {102, 260,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame6",  "",           {  9,  16,  68,  68}, "GroupBox22", {.Enabled = When(vFloorB, 1), .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 4>}},
    {TKind::CheckBox,    "CheckBox9",     "使用",         {  9,  86,  68,  17}, "GroupBox22", {.Bind = bind::Check, .Value = vFloorB, .Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 8>}},
    {TKind::GroupBox,    "GroupBox23",    "地板 C",       {194, 260,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame7",  "",           {  9,  16,  68,  68}, "GroupBox23", {.Enabled = When(vFloorC, 1), .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 5>}},
    {TKind::CheckBox,    "CheckBox10",    "使用",         {  9,  86,  68,  17}, "GroupBox23", {.Bind = bind::Check, .Value = vFloorC, .Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 9>}},
    {TKind::GroupBox,    "GroupBox24",    "障碍物 A",      { 10, 370,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame8",  "",           {  9,  16,  68,  68}, "GroupBox24", {.Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 6>}},
    {TKind::GroupBox,    "GroupBox25",    "障碍物 B",      {102, 370,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame9",  "",           {  9,  16,  68,  68}, "GroupBox25", {.Enabled = When(vObstacleB, 1), .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 7>}},
    {TKind::CheckBox,    "CheckBox11",    "使用",         {  9,  86,  68,  17}, "GroupBox25", {.Bind = bind::Check, .Value = vObstacleB, .Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 10>}},
    {TKind::GroupBox,    "GroupBox26",    "障碍物 C",      {194, 370,  86, 106}, "GroupBox14"},
    {TKind::ScrollFrame, "ScrollFrame10", "",           {  9,  16,  68,  68}, "GroupBox26", {.Enabled = When(vObstacleC, 1), .Flags = kPlain, .Handler = &Call<&F::PaintSlot, 8>}},
    {TKind::CheckBox,    "CheckBox12",    "使用",         {  9,  86,  68,  17}, "GroupBox26", {.Bind = bind::Check, .Value = vObstacleC, .Enabled = kGenerating, .Flags = kPlain, .Handler = &Call<&F::CheckChange, 11>}},
    {TKind::Button,      "ButtonOk",      "确定(&O)",     {637, 496,  75,  25}, nullptr, {.Flags = cfDefault | cfModalOk}},
    {TKind::Button,      "ButtonCancel",  "取消",         {718, 496,  75,  25}, nullptr, {.Flags = cfCancel | cfModalCancel}},
    {TKind::Button,      "ButtonHelp",    "帮助(&H)",     {799, 496,  75,  25}, nullptr, {.Handler = &Call<&F::ButtonHelpClick>}},
};
// clang-format on

template <size_t N>
using TRowsOf = std::array<int, N>;
// Row numbers are found by name at compile time, so rows can be moved or inserted without touching
// these lists. The order here becomes the order of DialEdits, which other code indexes directly: 2
// is DialEdit3 for the tab order, 5 and 6 are DialEdit6 and DialEdit7 for the room limits.
constexpr TRowsOf<7> kDialRows{RowNamed(kRows, "DialEdit1"), RowNamed(kRows, "DialEdit2"), RowNamed(kRows, "DialEdit3"),
                               RowNamed(kRows, "DialEdit4"), RowNamed(kRows, "DialEdit5"), RowNamed(kRows, "DialEdit6"),
                               RowNamed(kRows, "DialEdit7")};
// Entry i has to be the box whose row passes i to CheckChange: CheckBox1 is 0 and CheckBox12 is
// 11.
constexpr TRowsOf<12> kCheckRows{
    RowNamed(kRows, "CheckBox1"),  RowNamed(kRows, "CheckBox2"),  RowNamed(kRows, "CheckBox3"),
    RowNamed(kRows, "CheckBox4"),  RowNamed(kRows, "CheckBox5"),  RowNamed(kRows, "CheckBox6"),
    RowNamed(kRows, "CheckBox7"),  RowNamed(kRows, "CheckBox8"),  RowNamed(kRows, "CheckBox9"),
    RowNamed(kRows, "CheckBox10"), RowNamed(kRows, "CheckBox11"), RowNamed(kRows, "CheckBox12")};
// Five groups of three choices, then four kinds of map and two passage widths: 5 * 3 + 4 + 2 = 21.
constexpr TRowsOf<21> kRadioRows{
    RowNamed(kRows, "RadioButtonA1"), RowNamed(kRows, "RadioButtonA2"), RowNamed(kRows, "RadioButtonA3"),
    RowNamed(kRows, "RadioButtonB1"), RowNamed(kRows, "RadioButtonB2"), RowNamed(kRows, "RadioButtonB3"),
    RowNamed(kRows, "RadioButtonC1"), RowNamed(kRows, "RadioButtonC2"), RowNamed(kRows, "RadioButtonC3"),
    RowNamed(kRows, "RadioButtonD1"), RowNamed(kRows, "RadioButtonD2"), RowNamed(kRows, "RadioButtonD3"),
    RowNamed(kRows, "RadioButtonE1"), RowNamed(kRows, "RadioButtonE2"), RowNamed(kRows, "RadioButtonE3"),
    RowNamed(kRows, "RadioButtonF1"), RowNamed(kRows, "RadioButtonF2"), RowNamed(kRows, "RadioButtonF3"),
    RowNamed(kRows, "RadioButtonF4"), RowNamed(kRows, "RadioButtonG1"), RowNamed(kRows, "RadioButtonG2")};
// The position is the slot number: ScrollFrame2 is slot 0 and ScrollFrame10 is slot 8, the same
// numbers their rows pass to PaintSlot. The constructor connects double clicks by this position,
// so a swap here would open the picker for one slot while the frame paints another.
constexpr TRowsOf<kSlotCount> kSlotFrameRows{
    RowNamed(kRows, "ScrollFrame2"), RowNamed(kRows, "ScrollFrame3"), RowNamed(kRows, "ScrollFrame4"),
    RowNamed(kRows, "ScrollFrame5"), RowNamed(kRows, "ScrollFrame6"), RowNamed(kRows, "ScrollFrame7"),
    RowNamed(kRows, "ScrollFrame8"), RowNamed(kRows, "ScrollFrame9"), RowNamed(kRows, "ScrollFrame10")};
// Same slot order as the frames, so SlotGroups[i] is the box around SlotFrames[i].
constexpr TRowsOf<kSlotCount> kSlotGroupRows{
    RowNamed(kRows, "GroupBox18"), RowNamed(kRows, "GroupBox19"), RowNamed(kRows, "GroupBox20"),
    RowNamed(kRows, "GroupBox21"), RowNamed(kRows, "GroupBox22"), RowNamed(kRows, "GroupBox23"),
    RowNamed(kRows, "GroupBox24"), RowNamed(kRows, "GroupBox25"), RowNamed(kRows, "GroupBox26")};
// The constructor's loops run to the size of the form's arrays and use the same index on these
// lists. The checks stop the build when a control is added on one side alone.
static_assert(kDialRows.size() == std::tuple_size_v<decltype(F::DialEdits)>);
static_assert(kCheckRows.size() == std::tuple_size_v<decltype(F::CheckBoxes)>);
static_assert(kRadioRows.size() == std::tuple_size_v<decltype(F::RadioButtons)>);

// A field of the working copy as a value.
template <class T>
TValueAccess FieldValue(T& field) {
    // The lambdas hold a reference to the field, so the field has to outlive the store that keeps
    // them. Writing casts to the field's own type without a range check: a uint8_t field would
    // turn 256 into 0, so the limits must come from the control's row. For a bool field, a
    // non-zero value becomes true.
    return {.Int = {[&field] { return int32_t(field); }, [&field](int32_t v) { field = T(v); }}};
}
// A value only rules read.
TValueAccess RuleValue(std::function<int32_t()> get) { return {.Int = {std::move(get), {}}}; }
// A text a dash box shows; its picker sets what it shows.
TValueAccess ShownText(std::function<std::string()> get) {
    // The setter is empty on purpose: the shown name is derived from the choice and the stored
    // name, so text coming back from the box must not be taken as data.
    return {.Text = {std::move(get), [](const std::string&) {}}};
}

// The first five radio groups are the tree item's choices that may follow the parent
// map; a top-level map has none to follow.
uint8_t P::*const kInheritedChoices[] = {&P::MusicType, &P::BackdropType, &P::Teleport, &P::Escape, &P::Save};

void FillBoard(TCindralBoard& board, const QColor& colour) {
    // Cuts each 8-bit channel down to the 5, 6 and 5 bits of a board pixel: 255, 128, 64 becomes
    // 31, 32, 8.
    const uint16_t pixel = Rgb565(colour.red() >> 3, colour.green() >> 2, colour.blue() >> 3);
    // Asks for each row through ScanLine, so the fill does not depend on rows lying next to each
    // other in memory.
    for (int y = 0; y < board.Height(); ++y) std::fill(board.ScanLine(y), board.ScanLine(y) + board.Width(), pixel);
}

// Draws at the origin without scaling, so the board has to be given the right size beforehand.
void DrawBoard(QPainter& painter, TCindralBoard& board) { painter.drawImage(0, 0, BoardImage(board)); }

} // namespace

// The order in here matters: the accessors first, then the table build that uses them, then the
// member pointers taken from the built controls, and last the parts that need those pointers.
// Palette may be null, and WriteToMap then skips the page switching. Owner may be null too, and
// SlotDblClick then falls back to this form.
TFormEDMap::TFormEDMap(QWidget* owner, TChipSelector* palette) : TFormNoxBase(owner), Owner(owner), Palette(palette) {
    // Sized up front so that entries can be assigned by their enum name in whatever order; an
    // index left out would keep an empty accessor.
    std::vector<TValueAccess> values(kValueCount);
    // The name is the one text the user edits directly, so it gets a text accessor with a working
    // setter in place of an integer one.
    values[vMapName] = {.Text = {[this] { return MapName; }, [this](const std::string& v) { MapName = v; }}};
    values[vChipSet] = FieldValue(ChipSet);
    values[vScrollType] = FieldValue(ScrollType);
    values[vMapWidth] = FieldValue(MapWidth);
    values[vMapHeight] = FieldValue(MapHeight);
    values[vEncounterSteps] = FieldValue(EncounterSteps);
    values[vSpeedH] = FieldValue(PanoramaSpeedH);
    values[vSpeedV] = FieldValue(PanoramaSpeedV);
    values[vRoomWidth] = FieldValue(RoomWidth);
    values[vRoomHeight] = FieldValue(RoomHeight);
    values[vPanoramaUsed] = FieldValue(PanoramaUsed);
    values[vLoopH] = FieldValue(PanoramaLoopH);
    values[vAutoH] = FieldValue(PanoramaAutoScrollH);
    values[vLoopV] = FieldValue(PanoramaLoopV);
    values[vAutoV] = FieldValue(PanoramaAutoScrollV);
    values[vGeneratorUsed] = FieldValue(GeneratorUsed);
    values[vSurround] = FieldValue(SurroundWithWall);
    values[vWallHigh] = FieldValue(UseWallHigh);
    values[vFloorB] = FieldValue(UseFloorB);
    values[vFloorC] = FieldValue(UseFloorC);
    values[vObstacleB] = FieldValue(UseObstacleB);
    values[vObstacleC] = FieldValue(UseObstacleC);
    values[vMusicType] = FieldValue(MusicType);
    values[vBackdropType] = FieldValue(BackdropType);
    values[vTeleport] = FieldValue(Teleport);
    values[vEscape] = FieldValue(Escape);
    values[vSave] = FieldValue(Save);
    values[vGeneratorMode] = FieldValue(GeneratorMode);
    values[vPassageWidth] = FieldValue(PassageWidth);
    // Music.Name is kept when another choice is taken and is merely not shown, so coming back to
    // choice 2 shows the same name again. The backdrop below works the same way.
    values[vMusicShown] = ShownText([this] { return MusicType == 2 ? Music.Name : std::string(); });
    values[vBackdropShown] = ShownText([this] { return BackdropType == 2 ? BackdropName : std::string(); });
    values[vTopLevel] = RuleValue([this] { return int32_t(TopLevel); });
    // Folds three conditions into one 0 or 1 for the speed rows. Used 1, looping 1 and automatic 0
    // gives 0, so the speed stays disabled until the last of the three boxes is ticked.
    values[vScrollingH] = RuleValue([this] { return int32_t(PanoramaUsed && PanoramaLoopH && PanoramaAutoScrollH); });
    values[vScrollingV] = RuleValue([this] { return int32_t(PanoramaUsed && PanoramaLoopV && PanoramaAutoScrollV); });
    // Modes 0 to 2 have passages; mode 3, the obstacles, gives 0 even with the builder on, which
    // disables the passage width.
    values[vPassages] = RuleValue([this] { return int32_t(GeneratorUsed && GeneratorMode < 3); });
    // The accessors are handed over before Build, whose rows refer to them by index. The local
    // vector is moved from and must not be used after this.
    FStore.SetValues(std::move(values));
    FStore.Build(*this, {"建立新地图", 882, 529}, std::span<const TRow<F>>(kRows));
    // The controls come from Build, so the members can be set from here on and not earlier.
    // Looking the rows up by name keeps these lines independent of the table's order.
    FStore.StoreControl(RowNamed(kRows, "OverEdit1"), OverEdit1);
    FStore.StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    FStore.StoreControl(RowNamed(kRows, "ComboBox2"), ComboBox2);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    FStore.StoreControl(RowNamed(kRows, "Button1"), Button1);
    FStore.StoreControl(RowNamed(kRows, "DashBoxA"), DashBoxA);
    FStore.StoreControl(RowNamed(kRows, "DashBoxB"), DashBoxB);
    for (size_t i = 0; i < kSlotCount; ++i) {
        FStore.StoreControl(kSlotFrameRows[i], SlotFrames[i]);
        FStore.StoreControl(kSlotGroupRows[i], SlotGroups[i]);
    }
    // In these loops i is both the member index and the place in the row list, which is why the
    // two orders have to agree.
    for (size_t i = 0; i < DialEdits.size(); ++i) FStore.StoreControl(kDialRows[i], DialEdits[i]);
    for (size_t i = 0; i < CheckBoxes.size(); ++i) FStore.StoreControl(kCheckRows[i], CheckBoxes[i]);
    for (size_t i = 0; i < RadioButtons.size(); ++i) FStore.StoreControl(kRadioRows[i], RadioButtons[i]);
    // Has to be stored before the encounter list below is created inside this group.
    FStore.StoreControl(RowNamed(kRows, "GroupBox5"), GroupBox5);
    FStore.StoreControl(RowNamed(kRows, "GroupBox7"), GroupBox7);
    FStore.StoreControl(RowNamed(kRows, "GroupBox8"), GroupBox8);
    FStore.StoreControl(RowNamed(kRows, "GroupBox15"), GroupBox15);
    FStore.StoreControl(RowNamed(kRows, "GroupBox16"), GroupBox16);
    FStore.StoreControl(RowNamed(kRows, "GroupBox17"), GroupBox17);
    FStore.StoreControl(RowNamed(kRows, "Label3"), Label3);
    FStore.StoreControl(RowNamed(kRows, "Label4"), Label4);
    FStore.StoreControl(RowNamed(kRows, "Label5"), Label5);
    FStore.StoreControl(RowNamed(kRows, "Label6"), Label6);

    // The encounter list sits in its group between the scroll type and the steps;
    // its dialog opens 16 pixels right of and 200 below this dialog's client origin.
    ListView1 = new TEncounterList(GroupBox5, QPoint(16, 200));
    // The list ends at 18 + 230 = 248, just above DialEdit3, which starts at 254 in the same
    // group.
    ListView1->setGeometry(10, 18, 164, 230);
    // The list works on the form's own Encounters through this pointer, so the form has no step
    // that collects the entries from it.
    ListView1->Encounters = &Encounters;
    // Qt's default tab order follows creation, and the list is created after the table's controls,
    // so without these two calls it would come last. The chain becomes ComboBox2, the list, then
    // DialEdit3 with the steps.
    setTabOrder(ComboBox2, ListView1);
    setTabOrder(ListView1, DialEdits[2]);

    for (TScrollFrame* frame : {ScrollFrame1}) {
        // The picture is fitted to the viewport, so there is nothing to scroll, and a visible bar
        // would take room from the area PanoramaPlace measures.
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
    }
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { Button1Click(); }); });
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TScrollFrame* frame = SlotFrames[size_t(slot)];
        frame->setProperty("Tag", slot);
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
        // The boards get their size once, here; RenderSlots clears and redraws them without
        // resizing.
        SlotBoards[size_t(slot)].SetSize(kSlotSize, kSlotSize);
        // The slot is captured by value, so each connection keeps its own number after the loop
        // has ended; a reference would dangle.
        connect(frame, &TScrollFrame::OnDblClick, this,
                [this, slot] { Dispatch([this, slot] { SlotDblClick(slot); }); });
    }
}

TFormEDMap::~TFormEDMap() = default;

// Call this before the dialog is shown: it changes the fields alone, and FormShow is what brings
// them to the controls.
void TFormEDMap::ReadFromMap(const TNoxMap& map) { ReadMapSettings(*this, map); }

void TFormEDMap::WriteToMap(TNoxMap& map) {
    // The palette shows the layer pages the slot tiles come from while they are
    // written; switching pages refills the editor's pen from the palette.
    const int mode = Palette ? int(Palette->Mode) : int(emNone);
    // The current mode is remembered above, before these calls change it. Both layers are visited
    // because the slots use both: RenderSlots takes the obstacles from the upper layer and the
    // other slots from the lower one.
    if (Palette) Palette->SetMode(emLower);
    if (Palette) Palette->SetMode(emUpper);
    // Runs without a palette too; the settings are then written with no page switching around
    // them.
    WriteMapSettings(*this, map);
    // Puts the palette back on the page it had before the call. Without a palette the remembered
    // emNone goes unused.
    if (Palette) Palette->SetMode(mode);
}

void TFormEDMap::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window
    // returns. Running FormShow on those would rebuild the chip set list and load the pictures
    // again in the middle of editing.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

// The order matters: the chip set names are filled in before ChipSet is checked against their
// count, and the values are corrected before UpdateControls shows them. The pictures come last, so
// that they use the corrected values.
void TFormEDMap::FormShow() {
    char id[24];
    // Pads to four digits, so 12 gives " - ID:0012". The longest 32-bit number with its sign takes
    // 11 characters, and 6 + 11 plus the closing zero fits the 24 bytes.
    std::snprintf(id, sizeof id, " - ID:%.4d", MapId);
    setWindowTitle(Utf8(IsNew ? "建立新地图" : "设定地图属性") + QString::fromLatin1(id));
    // Emptied first, because showing the same dialog a second time would otherwise add the names
    // twice.
    ComboBox1->clear();
    if (const TNoxChipSet* sets = MapChipSetTable())
        for (int i = 0; i < sets->Count(); ++i) ComboBox1->addItem(FromCp936(sets->Items(i)->Name));
    // ChipSet counts from 1. With five sets in the box, 0 and 6 both become 1. With an empty box
    // the number also ends as 1, and RenderSlots copes with a set it cannot find.
    if (ChipSet > ComboBox1->count() || ChipSet < 1) ChipSet = 1;
    // Choice 0 follows the parent, and its buttons are disabled for a top-level map. Each of the
    // five choices that is 0 becomes 1 here, while 1 and 2 stay as they are. The change is made in
    // the working copy, so it is there when the settings are written.
    if (TopLevel) {
        for (uint8_t P::*choice : kInheritedChoices)
            if (this->*choice == 0) this->*choice = 1;
    }
    UpdateControls();
    LoadPanorama();
    RenderSlots();
}

void TFormEDMap::UpdateControls() {
    TUpdating updating(*this);
    // The encounter list has no row in the table, so ShowAll does not reach it and it is filled
    // separately.
    ListView1->Fill();
    // Replaces the table's upper limits with a quarter of the map size, rounded down: a width of
    // 100 allows 25 and a height of 15 allows 3. This comes before ShowAll, so the room sizes are
    // shown against the limits of this map.
    DialEdits[5]->SetMaxValue(MapWidth / 4);  // DialEdit6
    DialEdits[6]->SetMaxValue(MapHeight / 4); // DialEdit7
    FStore.ShowAll();
}

void TFormEDMap::CheckChange(int index) {
    // Reads the field and not the box, so PanoramaUsed has to be stored before this handler runs.
    // Ticking then loads the file, and unticking leaves the sheet empty.
    if (index == kCheckPanorama) LoadPanorama();
    // The builder box and the use boxes change whether PaintSlot shows a board, not what is on it,
    // so a repaint is enough. The update goes to the viewport, since in a Qt scroll area that is
    // the widget the contents are painted on.
    for (TScrollFrame* frame : SlotFrames) frame->viewport()->update();
}

void TFormEDMap::DashBoxAClick() {
    TFormSelMusic picker(this);
    // The picker works on its own copy, so cancelling simply drops it and Music keeps its value.
    picker.Music.Assign(Music);
    if (picker.ShowModal() != mrOk) return;
    Music.Assign(picker.Music);
}

void TFormEDMap::Button1Click() {
    TFormSelPanorama picker(this);
    picker.PictureName = PanoramaName;
    if (picker.ShowModal() != mrOk) return;
    PanoramaName = picker.PictureName;
    // The sheet still holds the previous picture after the name has changed, so it has to be
    // loaded again.
    LoadPanorama();
}

void TFormEDMap::DashBoxBClick() {
    TFormSelBackdrop picker(this);
    picker.PictureName = BackdropName;
    if (picker.ShowModal() != mrOk) return;
    // The dialog shows no preview of the backdrop, so storing the name is enough; vBackdropShown
    // reads it from here.
    BackdropName = picker.PictureName;
}

void TFormEDMap::SlotDblClick(int slot) {
    // The picker belongs to this dialog's owner and is placed relative to it. A dialog created
    // without an owner takes that part itself, so the reference below is valid either way.
    QWidget& owner = Owner ? *Owner : static_cast<QWidget&>(*this);
    TFormSelMap picker(&owner);
    const TNoxChipSet* sets = MapChipSetTable();
    // Null when there is no table or the lookup finds no such set, and it is passed to the picker
    // as it is.
    picker.ChipSet = sets ? sets->Find(ChipSet) : nullptr;
    picker.Slot = slot;
    // The current cell goes in with the picker, and column and row are taken back together after
    // OK, so a cancelled choice cannot leave half a cell behind.
    picker.Column = SlotColumn[size_t(slot)];
    picker.Row = SlotRow[size_t(slot)];
    PlaceAtClientOffset(picker, owner, 212, 44);
    if (picker.ShowModal() != mrOk) return;
    SlotColumn[size_t(slot)] = picker.Column;
    SlotRow[size_t(slot)] = picker.Row;
    // The slot's board still holds the old tile, and RenderSlots is the place that draws it. It
    // redraws the other slots along with this one.
    RenderSlots();
}

void TFormEDMap::ButtonHelpClick() { ShowHelp(171); }

void TFormEDMap::LoadPanorama() {
    // Emptying the sheet first means that the ways through here that load nothing, an unticked box
    // or a file not found, leave no old picture behind.
    PanoramaSheet.FreeBuffer();
    PanoramaSheet.AutoSize = true;
    // An empty path is taken as having no picture and is not reported as an error. The lookup runs
    // even with the panorama unticked; its result is then ignored.
    const std::string path = LocateMaterialFile(PanoramaName, "Panorama", kPictureExtensions);
    if (PanoramaUsed && !path.empty()) {
        try {
            PanoramaSheet.LoadFromFile(path, true);
        } catch (const std::exception&) {
            PanoramaSheet.FreeBuffer(); // an unreadable picture shows nothing
        }
    }
    // Asked for on the failing ways as well, so a picture that no longer applies disappears from
    // the frame.
    ScrollFrame1->viewport()->update();
}

TRect TFormEDMap::PanoramaPlace() const {
    // The empty rectangle tells PaintPanorama to draw no picture, and returning early keeps a zero
    // picture size away from FitRect.
    if (PanoramaSheet.Width() <= 0 || PanoramaSheet.Height() <= 0) return {};
    const QSize area = ScrollFrame1->viewport()->size();
    return FitRect({area.width(), area.height()}, {PanoramaSheet.Width(), PanoramaSheet.Height()});
}

QColor TFormEDMap::FrameColour(const TScrollFrame& frame) {
    // A QColor that was never set is invalid; the window colour of the frame's palette stands in
    // for it, so that an empty preview blends with the dialog.
    return frame.Color().isValid() ? frame.Color() : frame.palette().color(QPalette::Window);
}

void TFormEDMap::PaintPanorama() {
    QPainter* canvas = ScrollFrame1->Canvas();
    if (!canvas) return;
    const QSize area = ScrollFrame1->viewport()->size();
    // Follows the viewport at each paint, so the board copied at the end covers it exactly,
    // whatever size the frame has by then.
    PanoramaBoard.SetSize(area.width(), area.height());
    // The whole board is filled before the picture is drawn. A fitted picture may leave strips
    // beside it, and with no picture this background is the whole result.
    FillBoard(PanoramaBoard, FrameColour(*ScrollFrame1));
    const TRect place = PanoramaPlace();
    if (PanoramaUsed && place.Width() > 0)
        PanoramaBoard.StretchDrawSheet(place, PanoramaSheet, PanoramaSheet.GetBounds());
    DrawBoard(*canvas, PanoramaBoard);
}

// Also the handler of ComboBox1, so picking another chip set redraws the previews. It draws into
// the boards alone; the frames show the result when the repaint asked for at the end arrives.
void TFormEDMap::RenderSlots() {
    const TNoxChipSet* sets = MapChipSetTable();
    const TNoxChipSetItem* record = sets ? sets->Find(ChipSet) : nullptr;
    ChipGraphic.SetChipSet(record);
    ChipGraphic.SetTransparent(false);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TCindralBoard& board = SlotBoards[size_t(slot)];
        // Cleared before the test below, so that a slot with no chip set or an invalid cell gets a
        // blank board and does not keep its last tile.
        board.Clear();
        const int col = SlotColumn[size_t(slot)], row = SlotRow[size_t(slot)];
        if (!record || !IsSlotCell(col, row)) continue;
        // Slots before the first obstacle show a single tile of the lower layer; an obstacle shows
        // a block of four tiles from the upper one.
        if (slot < kFirstObstacleSlot) {
            ChipGraphic.DrawTile(board, 0, 0, 32, false, ChipIdAt(emLower, col, row), 0);
        } else {
            // k walks a 2 x 2 block whose top-left tile is the chosen cell: k % 2 is the column
            // and k / 2 the row. For k = 3 the tile at col + 1, row + 1 is drawn at 32, 32 on the
            // board.
            for (int k = 0; k < 4; ++k)
                ChipGraphic.DrawTile(board, 32 * (k % 2), 32 * (k / 2), 32, false,
                                     ChipIdAt(emUpper, col + k % 2, row + k / 2), 0);
        }
    }
    for (TScrollFrame* frame : SlotFrames) frame->viewport()->update();
}

void TFormEDMap::PaintSlot(int slot) {
    TScrollFrame& frame = *SlotFrames[size_t(slot)];
    QPainter* canvas = frame.Canvas();
    if (!canvas) return;
    // A use box keeps its value while the builder is switched off, so the builder is asked as
    // well; otherwise such a slot could go on showing its tile.
    if (GeneratorUsed && SlotUsed(slot)) {
        DrawBoard(*canvas, SlotBoards[size_t(slot)]);
    } else {
        // The board is left untouched, so ticking the box again needs a repaint and no new
        // rendering.
        canvas->fillRect(QRect(QPoint(0, 0), frame.viewport()->size()), FrameColour(frame));
    }
}

} // namespace zev
