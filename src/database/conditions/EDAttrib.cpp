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

const TEntryListDecl kList{[]() -> TCatalog& { return DBAttrib(); },
                           580,
                           &DataBaseMemory().Attrib,
                           {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           "变更最大值"};

std::vector<TFieldBinding> Bindings() {
    return {pagebind::Name("OverEdit1", 8),
            pagebind::Radio<&R::AttribKind>("RadioButton1", 0),
            pagebind::Radio<&R::AttribKind>("RadioButton2", 1),
            pagebind::Dial<&R::RateA>("DialEdit1"),
            pagebind::Dial<&R::RateB>("DialEdit2"),
            pagebind::Dial<&R::RateC>("DialEdit3"),
            pagebind::Dial<&R::RateD>("DialEdit4"),
            pagebind::Dial<&R::RateE>("DialEdit5")};
}

} // namespace

TFormEDAttrib::TFormEDAttrib(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDAttrib;
    // clang-format off
    BuildForm<F>(*this, {"属性", kPageWidth, kPageHeight}, {
        // kind               name            caption         left top  w    h
        {TKind::SmartListBox, Stored("DataList", &F::DataList), "",               8,   8, 180, 420},
        {TKind::Button,       "ButtonMax",    "",               8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1",    "名称",         196,   4, 176,  48},
        {TKind::Edit,         "OverEdit1",    "",               8,  20, 160,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",    "种类属性",     196,  58, 176,  68},
        {TKind::RadioButton,  "RadioButton1", "武器属性",       8,  20, 160,  18, 0, nullptr, "GroupBox2"},
        {TKind::RadioButton,  "RadioButton2", "魔法属性",       8,  42, 160,  18, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",    "效果量变动率", 196, 132, 176, 160},
        {TKind::Label,        Stored("ImageA", &F::Images, 0), "",              12,  24,  16,  16, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,     "DialEdit1",    "0..1000",       36,  22,  96,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,        "Label1",       "%",            138,  25,  20,  14, 0, nullptr, "GroupBox3"},
        {TKind::Label,        Stored("ImageB", &F::Images, 1), "",              12,  52,  16,  16, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,     "DialEdit2",    "0..1000",       36,  50,  96,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,        "Label2",       "%",            138,  53,  20,  14, 0, nullptr, "GroupBox3"},
        {TKind::Label,        Stored("ImageC", &F::Images, 2), "",              12,  80,  16,  16, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,     "DialEdit3",    "0..1000",       36,  78,  96,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,        "Label3",       "%",            138,  81,  20,  14, 0, nullptr, "GroupBox3"},
        {TKind::Label,        Stored("ImageD", &F::Images, 3), "",              12, 108,  16,  16, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,     "DialEdit4",    "0..1000",       36, 106,  96,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,        "Label4",       "%",            138, 109,  20,  14, 0, nullptr, "GroupBox3"},
        {TKind::Label,        Stored("ImageE", &F::Images, 4), "",              12, 136,  16,  16, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,     "DialEdit5",    "-999..1000",    36, 134,  96,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,        "Label5",       "%",            138, 137,  20,  14, 0, nullptr, "GroupBox3"},
    });
    // clang-format on
    for (int rank = 0; rank < 5; ++rank) Images[size_t(rank)]->setPixmap(RankGlyph(rank));
    Start();
}

} // namespace zev
