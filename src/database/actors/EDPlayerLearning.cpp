/*
 * Lets the user pick a level and a skill, carrying both from one opening to the next through
 * DataBaseMemory. The constructor takes the remembered pair, showing the dialog fills the controls
 * from the fields, hiding it reads them back, and the destructor remembers the result. Excluded
 * has to be set before the dialog is shown, because the choices are worked out then.
 */
#include "database/actors/EDPlayerLearning.h"

#include "database/DataBaseMemory.h"
#include "database/core/ActorRules.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"

#include <QComboBox>
#include <QPushButton>

namespace zev {

TFormEDPlayerLearning::TFormEDPlayerLearning(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDPlayerLearning;
    // clang-format off
    BuildForm<F>(*this, {"特殊技能", 232, 140}, {
        // kind            name                                caption          left top  w    h
        {TKind::GroupBox,  "GroupBox1",                        "等级",             8,   4, 216,  48},
        {TKind::DialEdit,  Stored("DialEdit1", &F::DialEdit1), "1..99",            8,  20,  80,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,  "GroupBox2",                        "学得特殊技能",     8,  56, 216,  48},
        {TKind::ComboBox,  Stored("ComboBox1", &F::ComboBox1), "",                 8,  20, 200,  22, 0, nullptr, "GroupBox2"},
        {TKind::Button,    Stored("ButtonOk", &F::ButtonOk),   "确定(&O)",        76, 110,  70,  25, cfDefault | cfModalOk},
        {TKind::Button,    "ButtonCancel",                     "取消",           154, 110,  70,  25, cfCancel | cfModalCancel},
    });
    // clang-format on
    Level = DataBaseMemory().LearningLevel;
    // These are starting values: a caller may assign Level and SkillId between construction and
    // showing, and those then take their place.
    SkillId = DataBaseMemory().LearningSkill;
}

// Remembers whatever the fields hold at the end, whether the dialog was confirmed, cancelled or
// not shown at all.
TFormEDPlayerLearning::~TFormEDPlayerLearning() {
    DataBaseMemory().LearningLevel = Level;
    DataBaseMemory().LearningSkill = SkillId;
}

void TFormEDPlayerLearning::showEvent(QShowEvent* event) {
    {
        TUpdating updating(*this);
        const TNoxSkill& skills = DBSkill();
        const TLearningChoices choices = LearningChoices(skills.Count(), Excluded, SkillId);
        FIds = choices.Ids;
        ComboBox1->clear();
        for (int id : FIds) {
            const TNoxSkillItem* skill = skills.Find(id);
            // A skill that is not found still gets a line, with empty text, so that line numbers
            // keep matching the indexes of FIds.
            ComboBox1->addItem(skill ? FromCp936(skill->Name) : QString());
        }
        ComboBox1->setCurrentIndex(choices.Selected);
        DialEdit1->SetValue(Level);
        // An entry must name a skill: with none left to choose there is nothing to confirm.
        ButtonOk->setEnabled(!FIds.empty());
    }
    TFormNoxBase::showEvent(event);
}

// Runs on Cancel as well as on OK, so changed fields alone do not mean that the choice was
// confirmed.
void TFormEDPlayerLearning::hideEvent(QHideEvent* event) {
    Level = DialEdit1->Value();
    const int line = ComboBox1->currentIndex();
    SkillId = line >= 0 && line < static_cast<int>(FIds.size()) ? FIds[static_cast<size_t>(line)] : 0;
    TFormNoxBase::hideEvent(event);
}

} // namespace zev
