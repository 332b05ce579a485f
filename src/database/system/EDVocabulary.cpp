/*
 * Shows the vocabulary terms as edits on five sub-pages behind a tab bar and writes typed text
 * straight into the vocabulary record. A sub-page has no layout of its own: its constructor lays
 * out the groups and rows that the terms table assigns to its page number. The outer page owns a
 * TPageHost that makes the sub-pages, and passes their DataChanged on as its own. No sub-page is
 * asked for until the first FormShow, which picks the remembered tab; the destructor stores that
 * tab again.
 */
#include "database/system/EDVocabulary.h"

#include "database/DataBaseMemory.h"
#include "database/PageHost.h"
#include "database/core/VocabularyTable.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Vocabulary.h"

#include <QLabel>
#include <QTabBar>

#include <deque>
#include <string>

namespace zev {

namespace {

constexpr int kTabHeight = 24;
// The tab bar takes its strip from the top of the page, so the sub-pages are laid out that much
// lower than a full page.
constexpr int kSubPageHeight = kPageHeight - kTabHeight;

// The order here is the tab order, since the captions and the host both come from this one list.
// It is static, so the reference handed to the host stays good for the whole run.
const std::vector<TPageRow>& SubPages() {
    static const std::vector<TPageRow> rows = {
        {"战斗用语1", "TFormEDVocabPage1", 12, MakePage<TFormEDVocabPage1>},
        {"战斗用语2", "TFormEDVocabPage2", 12, MakePage<TFormEDVocabPage2>},
        {"商店用语3", "TFormEDVocabPage3", 12, MakePage<TFormEDVocabPage3>},
        {"商店用语4", "TFormEDVocabPage4", 12, MakePage<TFormEDVocabPage4>},
        {"其它用语5", "TFormEDVocabPage5", 12, MakePage<TFormEDVocabPage5>},
    };
    return rows;
}

std::string EditName(int field) {
    char name[16];
    // The field number is padded to three digits: field 7 gives "OverEdit007". The 16 bytes hold
    // the eight letters, up to seven digits and the closing zero.
    std::snprintf(name, sizeof name, "OverEdit%.3d", field);
    return name;
}

} // namespace

TFormEDVocabPage::TFormEDVocabPage(QWidget* owner, int page) : TFormDataBaseBase(owner) {
    // The controls are laid out group by group. Their names live in a deque, whose
    // strings never move, for as long as the builder reads them.
    std::deque<std::string> names;
    const auto name = [&names](std::string text) { return names.emplace_back(std::move(text)).c_str(); };
    std::vector<TRowSpec> controls;
    // The edits as the builder makes them, with the term each edits (a deque: the
    // builder stores into elements that never move).
    std::deque<std::pair<const TVocabRow*, TOverEdit*>> edits;
    const auto& groups = VocabularyGroups();
    // Counts the rows already placed in each group. It is indexed by the group's place in the
    // whole table, the same number that forms the "GroupBox" name, so the two always agree.
    std::vector<int> rowInGroup(groups.size(), 0);
    for (size_t g = 0; g < groups.size(); ++g) {
        const TVocabGroup& group = groups[g];
        if (group.Page != page) continue;
        int rows = 0;
        // The rows are counted beforehand because the box's height depends on them, and the box
        // has to stand in the list before the controls that name it as parent.
        for (const auto& row : VocabularyRows()) rows += row.Group == static_cast<int>(g);
        controls.push_back({TKind::GroupBox,
                            name("GroupBox" + std::to_string(g)),
                            group.Caption,
                            QRect(group.Left, group.Top, group.Width, kVocabGroupTop + rows * kVocabRowHeight + 6),
                            0,
                            {},
                            nullptr});
    }
    for (const auto& row : VocabularyRows()) {
        if (row.Page != page) continue;
        const TVocabGroup& group = groups[row.Group];
        // The post-increment gives this row its place and reserves the next: the first row of a
        // group lies at kVocabGroupTop, the second one kVocabRowHeight lower.
        const int top = kVocabGroupTop + rowInGroup[row.Group]++ * kVocabRowHeight;
        const char* parent = name("GroupBox" + std::to_string(row.Group));
        int left = 8;
        controls.push_back({TKind::Label,
                            name("Label" + std::to_string(row.Field)),
                            row.Caption,
                            QRect(left, top + 3, group.CaptionWidth, 14),
                            0,
                            {},
                            parent});
        left += group.CaptionWidth;
        // Just groups with a prefix column get the second label. The edit then takes what is left
        // of the group's width, with a margin of 8: after a caption of 60 and a prefix of 20 it
        // starts at 88.
        if (group.PrefixWidth > 0) {
            controls.push_back({TKind::Label,
                                name("Prefix" + std::to_string(row.Field)),
                                row.Prefix,
                                QRect(left, top + 3, group.PrefixWidth, 14),
                                0,
                                {},
                                parent});
            left += group.PrefixWidth;
        }
        controls.push_back({TKind::Edit,
                            name(EditName(row.Field)),
                            "",
                            QRect(left, top, group.Width - left - 8, 20),
                            0,
                            {},
                            parent,
                            Into(edits.emplace_back(&row, nullptr).second)});
    }
    BuildFormRows(*this, {"", kPageWidth, kSubPageHeight}, controls);

    const TUpdating updating(*this);
    for (const auto& entry : edits) {
        const TVocabRow& row = *entry.first;
        TOverEdit* edit = entry.second;
        edit->setProperty("Tag", row.Field);
        edit->SetMaxLength(row.MaxBytes);
        // The text is set before the signal is connected, so filling the edit cannot come back as
        // a change. An unknown term leaves the edit empty.
        if (const std::string* term = DBVocabulary().Term(row.Field)) edit->SetText(FromCp936(*term));
        const int field = row.Field;
        connect(edit, &QLineEdit::textChanged, this, [this, edit, field] { EditChange(*edit, field); });
    }
}

void TFormEDVocabPage::EditChange(TOverEdit& edit, int field) {
    // Text set by the page itself while it updates must not be written back or enable Apply.
    if (Updating) return;
    Dispatch([&] {
        // The record keeps its terms as code page 936 bytes, so the edit's text is converted on
        // the way in, as it was on the way out.
        if (std::string* term = DBVocabulary().Term(field)) *term = ToCp936(edit.text());
        DataChanged();
    });
}

TFormEDVocabulary::TFormEDVocabulary(QWidget* owner) : TFormDataBaseBase(owner) {
    QByteArray captions;
    for (const auto& row : SubPages()) captions += QByteArray(row.Caption) + '\n';
    // Drops the last line break, which would otherwise stand for a sixth, empty tab.
    captions.chop(1);
    using F = TFormEDVocabulary;
    BuildForm<F>(
        *this, {"信息用语", kPageWidth, kPageHeight},
        {
            {TKind::TabBar, Stored("TabControl", &F::TabControl), captions.constData(), 0, 0, kPageWidth,
             kTabHeight - 2, 0, &F::TabControlChange},
            {TKind::Panel, Stored("Foundation", &F::Foundation), "", 0, kTabHeight, kPageWidth, kSubPageHeight},
        });
    TabControl->setExpanding(false);
    // The host works on the tab bar and the panel, so it can be made only after BuildForm has
    // stored both pointers.
    FHost = std::make_unique<TPageHost>(*this, *TabControl, *Foundation, SubPages());
    FHost->OnCreated = [this](TFormDataBaseBase& page) {
        page.OnDataChanged = [this](TFormDataBaseBase*) { DataChanged(); };
    };
}

TFormEDVocabulary::~TFormEDVocabulary() {
    // A page that was never shown has not picked up the remembered tab yet; saving its index would
    // overwrite the user's last choice.
    if (FStarted) DataBaseMemory().VocabularyTab = TabControl->currentIndex();
    FHost->ReleasePages();
}

TFormDataBaseBase* TFormEDVocabulary::Page() const { return FHost->Page(); }

void TFormEDVocabulary::FormShow() {
    if (FStarted) return;
    // The first showing makes the remembered sub-page.
    FStarted = true;
    const int tab = DataBaseMemory().VocabularyTab;
    {
        const TUpdating quiet(*this);
        // The remembered index is used only if such a tab exists; with five tabs, -1 or 5 falls
        // back to 0.
        TabControl->setCurrentIndex(tab >= 0 && tab < TabControl->count() ? tab : 0);
    }
    // Called by hand because the tab may already have been the current one, in which case QTabBar
    // sends no change signal and no sub-page would be made.
    TabControlChange();
}

void TFormEDVocabulary::TabControlChange() { FHost->Change(); }

} // namespace zev
