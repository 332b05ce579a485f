#pragma once
// "地形总括设定:": one battle terrain for every lower chip of the chip set. The combo
// lists the terrains as "%.4d:%s"; OK stays disabled while none is chosen.
#include "controls/NoxBase.h"

class QComboBox;
class QPushButton;

namespace zev {

class TFormEDChipSetGroundAll : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDChipSetGroundAll(QWidget* owner = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The terrain line chosen (0-based), -1 for none.
    int TerrainIndex() const;
    void SetTerrainIndex(int index);
    void ComboBox1Change();
};

} // namespace zev
