#pragma once
// "战斗动画": a battle-animation picture, of folder Battle on the tab "普通尺寸的图片"
// (its top-left 480 x 480 previewed at half size) or of folder Battle2 on the tab
// "大尺寸的图片" (its top-left 640 x 640 at half size). Each tab has its own list
// and preview; FileName and Large always describe the line chosen last. The
// caller sets the fields, runs the picker modally and reads them after OK.
#include "SelPictureBase.h"

#include <cstdint>

class QTabWidget;

namespace zev {

class TFormSelBattle : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelBattle(QWidget* owner = nullptr);

    // 0: a picture of folder Battle; 1: of folder Battle2. In (any other value
    // opens the second tab) and out.
    uint8_t Large = 0;

    // The second tab's list and preview (IconListBox2, ScrollFrame2, Battle2).
    TPicturePane Pane2;
    TIconListBox* IconListBox2 = nullptr;
    TScrollFrame* ScrollFrame2 = nullptr;
    QTabWidget* PageControl1 = nullptr;

    // The selection handler of the second tab's list.
    void IconListBox2Click();
    // The tab change: lists the new tab's folder, selects FileName there (else
    // its first line) and runs that tab's selection handler.
    void PageControl1Change();

protected:
    TPicturePane& OpeningPane() override;
    void PictureLoaded(TPicturePane& pane) override;

private:
    TPicturePane& PaneOfTab(int tab);
};

} // namespace zev
