#pragma once
// TFormEDArea: the name, the rectangle and the encounters of an area. The
// rectangle is chosen in the rectangle dialog (TFormMapSetArea); the encounters
// are edited in the shared encounter list.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/NoxBase.h"

#include <string>

class QShowEvent;

namespace zev {

class TDashBox;
class TEncounterList;
class TNoxMap;
class TOverEdit;

class TFormEDArea : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDArea(QWidget* owner = nullptr);
    ~TFormEDArea() override;

    bool IsNew = true;
    int32_t AreaId = 0;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    std::string AreaName; // code page 936, at most 24 bytes
    TRect AreaRect{0, 0, 0, 0};
    TNoxEncount Encounters;

    TOverEdit* OverEdit1 = nullptr;
    TDashBox* DashBox1 = nullptr;
    TEncounterList* ListView1 = nullptr;

    void FormShow();
    void OverEdit1Change();
    // Runs the rectangle dialog; the map view's stored position of the tree's
    // current node is put back afterwards, whatever the dialog did.
    void DashBox1Click();
    void ButtonHelpClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
