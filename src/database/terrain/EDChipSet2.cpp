/*
 * Fills a combo box with the terrain catalog's captions and hands back the chosen line as an
 * index. User picks and SetTerrainIndex both end in one handler that switches OK.
 */
#include "database/terrain/EDChipSet2.h"

#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/ND_Ground.h"

#include <QComboBox>
#include <QPushButton>

namespace zev {

TFormEDChipSetGroundAll::TFormEDChipSetGroundAll(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDChipSetGroundAll;
    // clang-format off
    BuildForm<F>(*this, {"地形总括设定:", 248, 96}, {
        {TKind::GroupBox, "GroupBox1", "战斗地形", 8, 4, 232, 52},
        {TKind::ComboBox, Stored("ComboBox1", &F::ComboBox1), "", 8, 20, 216, 22, 0, &F::ComboBox1Change, "GroupBox1"},
        {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定", 84, 64, 75, 25, cfDefault | cfModalOk},
        {TKind::Button, Stored("ButtonCancel", &F::ButtonCancel), "取消", 165, 64, 75, 25, cfCancel | cfModalCancel},
    });
    // clang-format on
    const TNoxGround& terrains = DBGround();
    QStringList lines;
    // The captions are CP936 bytes, so they are converted before Qt shows them.
    for (long k = 0; k < terrains.Count(); ++k) lines << FromCp936(CatalogItemCaption(terrains, k));
    ComboBox1->addItems(lines);
    SetTerrainIndex(-1);
}

int TFormEDChipSetGroundAll::TerrainIndex() const { return ComboBox1->currentIndex(); }

void TFormEDChipSetGroundAll::SetTerrainIndex(int index) {
    // An index outside the list, such as 5 with five terrains, becomes -1. The handler is called
    // directly because setting the index already shown emits no signal.
    ComboBox1->setCurrentIndex(index >= 0 && index < ComboBox1->count() ? index : -1);
    ComboBox1Change();
}

void TFormEDChipSetGroundAll::ComboBox1Change() { ButtonOk->setEnabled(ComboBox1->currentIndex() >= 0); }

} // namespace zev
