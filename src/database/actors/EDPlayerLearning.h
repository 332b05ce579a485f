#pragma once
// The skill-learning dialog of actors and classes: the level at which a skill is
// learned and the skill, chosen among those the list does not hold yet. The level
// and skill last shown are remembered for the run, so a new entry starts from them.
#include "controls/NoxBase.h"

#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;

namespace zev {

class TDialEdit;

class TFormEDPlayerLearning : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDPlayerLearning(QWidget* owner = nullptr);
    ~TFormEDPlayerLearning() override;

    int32_t Level = 1;
    int32_t SkillId = 1;
    std::vector<int> Excluded; // the skills of the list's other entries

    TDialEdit* DialEdit1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::vector<int> FIds; // the skill of each line of ComboBox1
};

} // namespace zev
