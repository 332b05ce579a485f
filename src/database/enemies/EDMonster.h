#pragma once
// The enemy page: name, picture and hue, translucency and flying, the six
// parameters, rewards and the dropped item, critical hits and misses, the ranks
// against every condition and attribute, and the list of action patterns (up to 500),
// each edited in the action pattern dialog. An entry-list page declared by its tables.
#include "database/EntryListPage.h"

#include "ZEV_RT/CindralSheet.h"

class QComboBox;
class QLabel;

namespace zev {

class TDialEdit;
class TEntryRowList;
class TMarkListBox;
class TNoxMonsterItem;
class TOpaquePaintBox;

class TFormEDMonster : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDMonster(QWidget* owner = nullptr);
    ~TFormEDMonster() override;

    QComboBox* ComboBox1 = nullptr;
    TDialEdit* DialEdit9 = nullptr;
    TDialEdit* DialEdit10 = nullptr;
    QLabel* Label9 = nullptr;  // "道具出现机率"
    QLabel* Label10 = nullptr; // "%"
    QLabel* Label11 = nullptr; // "回中1回"
    TMarkListBox* MarkListBox1 = nullptr;
    TMarkListBox* MarkListBox2 = nullptr;
    TOpaquePaintBox* MonsterArea = nullptr;
    TEntryRowList* ListView1 = nullptr;

    // The current enemy's picture, its hue turned.
    TCindralSheet Picture;
    // The picture view as painted last (the area's client size).
    TCindralBoard Board;

    void BitBtn1Click();
    void LoadPicture();
    void MonsterAreaPaint();
    // Draws the view on Board: palette entry 0 everywhere, the whole sheet centred.
    void DrawArea();

    // The action list's menu, forwarding to the list.
    void Menu_ActItemEditClick();
    void Menu_ActItemCutClick();
    void Menu_ActItemPasteClick();
    void ListView1DblClick();
    // Opens the action pattern dialog on a row (the empty row: a new action); answers
    // the row to show, -1 when nothing changed.
    int EditRow(int row);

protected:
    void BeforeLoad() override;
    void AfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNoxMonsterItem* Monster() const;
};

} // namespace zev
