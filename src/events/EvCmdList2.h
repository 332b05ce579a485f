#pragma once
// The battle event command palette "战斗事件指令": the 37 commands a troop's battle
// events may hold, on one page of two columns. Its dialogs see the troop
// (Context.Troop) and no map.
#include "events/EvCmdList.h"

namespace zev {

class TFormEvCmdList2 : public TFormEvCmdPalette {
    Q_OBJECT
public:
    explicit TFormEvCmdList2(QWidget* owner = nullptr);

    // The button the next battle palette opens on (0..36), one for the run.
    static int RememberedIndex();
    static void SetRememberedIndex(int index);

    TTabControl* TabSheet1 = nullptr;
    TButtonList* ButtonList1 = nullptr;
};

} // namespace zev
