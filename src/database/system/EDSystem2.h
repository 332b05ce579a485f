#pragma once
// The second system page: the order of the main-menu commands, the frame picture
// laid over the screen, the battle system graphic and the direction option. No
// entry list: F4 and F5 do nothing here.
#include "database/DataBaseBase.h"
#include "database/system/SystemParts.h"

#include "controls/RowStore.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zev {

class TFormEDSystem2 : public TFormDataBaseBase {
    Q_OBJECT
public:
    explicit TFormEDSystem2(QWidget* owner = nullptr);
    ~TFormEDSystem2() override;

    std::array<QComboBox*, 8> ComboBox{}; // the menu order, slots 0..7
    QCheckBox* CheckBox1 = nullptr;       // the frame picture in use
    QCheckBox* CheckBox2 = nullptr;       // the direction option
    QLabel* Label1 = nullptr;             // "游戏结束", the fixed last command
    QPushButton* ButtonA1 = nullptr;      // the frame picture
    QPushButton* ButtonG = nullptr;       // the battle system graphic

    TSystemPreview Frame{320, 240, 160, 120};
    TSystemPreview BattleSystem{80, 96, 80, 96};

    // The names of the menu commands 0..8, read when the page was made.
    const std::array<QString, 9>& MenuNames() const { return FMenuNames; }
    const TSlotBuild& MenuSlots() const { return FMenuSlots; }

    void RebuildMenuSlots();
    void LoadPictures();

    void ComboBoxDChange(int slot);
    void ButtonA1Click();
    void ButtonGClick();

private:
    TRowStore FStore{*this, "TFormEDSystem2"};
    TSlotBuild FMenuSlots;
    std::array<QString, 9> FMenuNames;
};

} // namespace zev
