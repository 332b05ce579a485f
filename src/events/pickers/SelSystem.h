#pragma once
// "设定系统图": a system graphic of folder System (its top 80 rows previewed) with
// the background mode ("放大显示" stretched, "并列显示" tiled) and the message font
// ("宋体", "Kvel系统"). With SecondGraphic set it chooses a battle system graphic
// of folder System2 instead ("系统2图片"), previewed whole, without the options.
// The caller sets the fields, runs the picker modally and reads them after OK.
#include "SelPictureBase.h"

#include "controls/RowStore.h"

namespace zev {

class TFormSelSystem : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelSystem(QWidget* owner = nullptr);

    // 0 stretched, 1 tiled; in and out. Another value checks neither button and
    // stays until a click.
    int BackgroundMode = 0;
    // 0 "宋体", 1 "Kvel系统"; in and out, as BackgroundMode.
    int FontKind = 0;
    // 0: a system graphic with the options; any other value: a battle system
    // graphic of folder System2. In only.
    int SecondGraphic = 0;

    QWidget* GroupBox1 = nullptr; // "背景"
    QWidget* GroupBox2 = nullptr; // "字型"
    QWidget* GroupBox3 = nullptr; // the empty third group

protected:
    TPicturePane& OpeningPane() override;

private:
    // "放大显示", "并列显示" bound to BackgroundMode, "宋体", "Kvel系统" to FontKind; the
    // groups hidden with SecondGraphic.
    TRowStore FStore{*this, "TFormSelSystem"};
};

} // namespace zev
