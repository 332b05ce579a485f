// The entry-list base's loading: a page's repairs before the bindings show, and the
// page option of its combo rows (showing never writes).
#include "database/EntryListPage.h"

#include "DataBaseFixture.h"

#include "controls/FormBuilder.h"
#include "controls/SmartListBox.h"

#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Switch.h"

#include <QComboBox>

namespace zevtest {
namespace {

using zev::TNoxCommonEventItem;
using R = TNoxCommonEventItem;

const zev::TEntryListDecl kList{[]() -> zev::TCatalog& { return zev::DBCommonEvent(); },
                                584,
                                nullptr,
                                {"复制", "粘贴", "删除", "剪切", "多重复制"},
                                "变更最大值"};

// A page over the common events whose repair turns a start kind above 5 into 5 and
// notes whether it ran under Updating.
class TRepairingPage : public zev::TEntryListPage {
public:
    explicit TRepairingPage(QWidget* owner)
        : TEntryListPage(
              owner, kList,
              {zev::bind::Combo<&R::Trigger>("ComboBox1", {5, 3, 4}),
               zev::bind::TableCombo<&R::SwitchId>("ComboBox2", []() -> zev::TCatalog& { return zev::DBSwitch(); })}) {
        using F = TRepairingPage;
        zev::BuildForm<F>(*this, {"page", 400, 300},
                          {
                              {zev::TKind::SmartListBox, zev::Stored("DataList", &F::DataList), "", 8, 8, 180, 200},
                              {zev::TKind::ComboBox, "ComboBox1", "called\nauto\nparallel", 196, 8, 150, 20},
                              {zev::TKind::ComboBox, "ComboBox2", "", 196, 40, 150, 20},
                          });
        OnDataChanged = [this](zev::TFormDataBaseBase*) { ++Changes; };
        Start();
    }
    int Changes = 0;
    std::vector<bool> RepairsUnderUpdating;

protected:
    void BeforeLoad() override {
        RepairsUnderUpdating.push_back(Updating);
        if (Current() && static_cast<R*>(Current())->Trigger > 5) static_cast<R*>(Current())->Trigger = 5;
    }
};

class EntryListPageLoading : public TDataBaseFixture {
protected:
    EntryListPageLoading() {
        zev::DBCommonEvent().Reset(3);
        zev::DBSwitch().Reset(4);
    }
    static R& Event(int id) { return *zev::DBCommonEvent().GetById(id); }
};

TEST_F(EntryListPageLoading, TheRepairRunsUnderUpdatingBeforeTheControlsShow) {
    Event(1).Trigger = 7;
    TRepairingPage page(&Owner);
    page.DataList->setCurrentRow(0);
    page.DataListClick();
    auto* kind = page.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_FALSE(page.RepairsUnderUpdating.empty());
    EXPECT_TRUE(page.RepairsUnderUpdating.back());
    EXPECT_EQ(Event(1).Trigger, 5);
    EXPECT_EQ(kind->currentIndex(), 0); // the repaired value is what shows
    EXPECT_EQ(page.Changes, 0);         // a repair is no edit
    EXPECT_FALSE(page.Updating);
}

TEST_F(EntryListPageLoading, ACombosValueNoLineStandsForShowsNoneAndIsKeptUntilChosen) {
    Event(1).SwitchId = 2;
    Event(2).SwitchId = 9; // beyond the four switches
    Event(3).SwitchId = 0;
    TRepairingPage page(&Owner);
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    for (int row : {0, 1, 2}) {
        page.DataList->setCurrentRow(row);
        page.DataListClick();
        EXPECT_EQ(combo->currentIndex(), row == 0 ? 1 : -1) << "row " << row;
    }
    EXPECT_EQ(Event(2).SwitchId, 9);
    EXPECT_EQ(Event(3).SwitchId, 0);
    EXPECT_EQ(page.Changes, 0);
    // The user's choice writes.
    combo->setCurrentIndex(3);
    Q_EMIT combo->activated(3);
    EXPECT_EQ(Event(3).SwitchId, 4);
    EXPECT_EQ(page.Changes, 1);
}

} // namespace
} // namespace zevtest
