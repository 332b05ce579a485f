#include "database/EntryListPage.h"

#include "controls/DataBaseLists.h"
#include "controls/DialEdits.h"
#include "controls/SmartListBox.h"
#include "platform/Clipboard.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

namespace {

// The list keys of the context menu; they act through the menu's rules, not as
// shortcuts of their own, so that the enabling runs first.
struct TMenuKey {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool NeedsBlock; // acts only while the clipboard holds the page's format
    void (TEntryListPage::*Handler)();
};

// clang-format off
const TMenuKey kMenuKeys[] = {
    {Qt::Key_C,      Qt::ControlModifier, false, &TEntryListPage::Menu_DataCopyClick},
    {Qt::Key_V,      Qt::ControlModifier, true,  &TEntryListPage::Menu_DataPasteClick},
    {Qt::Key_Delete, Qt::NoModifier,      false, &TEntryListPage::Menu_DataClearClick},
    {Qt::Key_X,      Qt::ControlModifier, false, &TEntryListPage::Menu_DataCutClick},
};
// clang-format on

} // namespace

TEntryListPage::TEntryListPage(QWidget* owner, const TEntryListDecl& decl, std::vector<TFieldBinding> bindings)
    : TFormDataBaseBase(owner), FDecl(decl), FBindings(std::move(bindings)) {}

TEntryListPage::~TEntryListPage() {
    if (DataList && FDecl.Memory) *FDecl.Memory = {ListTopIndex(*DataList), DataList->currentRow()};
}

TCatalogItem* TEntryListPage::Current() const {
    if (FCurrent < 0 || FCurrent >= Table().Count()) return nullptr;
    return Table().Items(FCurrent);
}

void TEntryListPage::Start() {
    DataList = Component<TSmartListBox>("DataList");
    connect(DataList, &TSmartListBox::OnClick, this, [this] { Dispatch([this] { DataListClick(); }); });
    DataList->installEventFilter(this);
    DataList->setContextMenuPolicy(Qt::CustomContextMenu);

    DataListPopupMenu = new QMenu(DataList);
    DataListPopupMenu->setObjectName(QStringLiteral("DataListPopupMenu"));
    const struct {
        QAction* TEntryListPage::*Field;
        const char* Name;
        const char* Caption;
        QKeySequence Shown;
        void (TEntryListPage::*Handler)();
    } items[] = {
        {&TEntryListPage::Menu_DataCopy, "Menu_DataCopy", FDecl.Menu.Copy, QKeySequence(Qt::CTRL | Qt::Key_C),
         &TEntryListPage::Menu_DataCopyClick},
        {&TEntryListPage::Menu_DataPaste, "Menu_DataPaste", FDecl.Menu.Paste, QKeySequence(Qt::CTRL | Qt::Key_V),
         &TEntryListPage::Menu_DataPasteClick},
        {&TEntryListPage::Menu_DataClear, "Menu_DataClear", FDecl.Menu.Clear, QKeySequence(Qt::Key_Delete),
         &TEntryListPage::Menu_DataClearClick},
        {&TEntryListPage::Menu_DataCut, "Menu_DataCut", FDecl.Menu.Cut, QKeySequence(Qt::CTRL | Qt::Key_X),
         &TEntryListPage::Menu_DataCutClick},
        {&TEntryListPage::Menu_DataMultiCopy, "Menu_DataMultiCopy", FDecl.Menu.MultiCopy, QKeySequence(),
         &TEntryListPage::Menu_DataMultiCopyClick},
    };
    for (const auto& item : items) {
        QAction* action = DataListPopupMenu->addAction(QString::fromUtf8(item.Caption));
        action->setObjectName(QString::fromUtf8(item.Name));
        action->setShortcut(item.Shown); // shown only: the keys go through eventFilter
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, h = item.Handler] { Dispatch([this, h] { (this->*h)(); }); });
        this->*item.Field = action;
    }
    Menu_DataCut->setVisible(false);
    connect(DataList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Dispatch([this] { DataListPopupMenuPopup(); });
        DataListPopupMenu->popup(DataList->viewport()->mapToGlobal(at));
    });

    if (auto* max = findChild<QPushButton*>(QStringLiteral("ButtonMax"))) {
        max->setText(QString::fromUtf8(FDecl.MaxCaption));
        connect(max, &QPushButton::clicked, this, [this] { Dispatch([this] { ButtonMaxClick(); }); });
    }
    for (const auto& binding : FBindings) BindControl(binding);

    // A failure while filling leaves the page with what it had filled.
    try {
        FillListFromCatalog(*DataList, Table());
        if (FDecl.Memory) RestoreListPosition(*DataList, FDecl.Memory->TopIndex, FDecl.Memory->ItemIndex);
        DataListClick();
    } catch (const std::exception&) {
    }
}

void TEntryListPage::BindControl(const TFieldBinding& binding) {
    QWidget* control = Component<QWidget>(binding.Component);
    const TFieldBinding* b = &binding;
    switch (binding.Kind) {
    case TBindKind::Text: {
        auto* edit = qobject_cast<TOverEdit*>(control);
        if (!edit) throw EInvalidCast();
        edit->SetMaxLength(binding.Limit);
        connect(edit, &QLineEdit::textChanged, this, [this, b, edit] {
            const std::string text = ToCp936(edit->text());
            Edited(*b, [b, &text](TCatalogItem& r) { b->SetText(r, text); });
        });
        break;
    }
    case TBindKind::Dial: {
        auto* dial = qobject_cast<TDialEdit*>(control);
        if (!dial) throw EInvalidCast();
        connect(dial, &TDialEdit::OnChange, this, [this, b, dial] {
            const int value = dial->Value();
            Edited(*b, [b, value](TCatalogItem& r) { b->SetInt(r, value); });
        });
        break;
    }
    case TBindKind::Radio: {
        auto* radio = qobject_cast<QRadioButton*>(control);
        if (!radio) throw EInvalidCast();
        connect(radio, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on) Edited(*b, [b](TCatalogItem& r) { b->SetInt(r, b->Tag); });
        });
        break;
    }
    case TBindKind::Check: {
        auto* check = qobject_cast<QCheckBox*>(control);
        if (!check) throw EInvalidCast();
        connect(check, &QCheckBox::toggled, this,
                [this, b](bool on) { Edited(*b, [b, on](TCatalogItem& r) { b->SetInt(r, on ? 1 : 0); }); });
        break;
    }
    case TBindKind::Combo: {
        auto* combo = qobject_cast<QComboBox*>(control);
        if (!combo) throw EInvalidCast();
        connect(combo, &QComboBox::activated, this, [this, b](int index) {
            if (index < 0 || index >= static_cast<int>(b->Values.size())) return;
            const int value = b->Values[index];
            Edited(*b, [b, value](TCatalogItem& r) { b->SetInt(r, value); });
        });
        break;
    }
    }
}

void TEntryListPage::Edited(const TFieldBinding& binding, const std::function<void(TCatalogItem&)>& write) {
    if (Updating) return;
    Dispatch([&] {
        TCatalogItem* record = Current();
        if (!record) return;
        write(*record);
        if (binding.RedrawsLine) RedrawLine();
        DataChanged();
    });
}

void TEntryListPage::ShowBinding(const TFieldBinding& binding, const TCatalogItem& record) {
    QWidget* control = Component<QWidget>(binding.Component);
    switch (binding.Kind) {
    case TBindKind::Text: {
        auto* edit = static_cast<TOverEdit*>(control);
        const QString text = FromCp936(binding.GetText(record));
        if (edit->text() != text) edit->SetText(text);
        break;
    }
    case TBindKind::Dial:
        static_cast<TDialEdit*>(control)->SetValue(binding.GetInt(record));
        break;
    case TBindKind::Radio: {
        auto* radio = static_cast<QRadioButton*>(control);
        const bool on = binding.GetInt(record) == binding.Tag;
        if (radio->isChecked() != on) {
            // A stored value no button stands for leaves every button unchecked.
            radio->setAutoExclusive(false);
            radio->setChecked(on);
            radio->setAutoExclusive(true);
        }
        break;
    }
    case TBindKind::Check: {
        auto* check = static_cast<QCheckBox*>(control);
        const bool on = binding.GetInt(record) != 0;
        if (check->isChecked() != on) check->setChecked(on);
        break;
    }
    case TBindKind::Combo: {
        auto* combo = static_cast<QComboBox*>(control);
        int index = -1;
        for (size_t i = 0; i < binding.Values.size(); ++i)
            if (binding.Values[i] == binding.GetInt(record)) index = static_cast<int>(i);
        // A value no entry stands for leaves the selection as it is.
        if (index >= 0 && combo->currentIndex() != index) combo->setCurrentIndex(index);
        break;
    }
    }
}

void TEntryListPage::LoadControls() {
    const TCatalogItem* record = Current();
    if (!record) return;
    {
        const TUpdating updating(*this);
        for (const auto& binding : FBindings) ShowBinding(binding, *record);
    }
    AfterLoad();
}

void TEntryListPage::RedrawLine() {
    RefreshListItem(*DataList, Table());
    if (FDecl.ListCaption && Current()) {
        if (QListWidgetItem* line = DataList->item(FCurrent))
            line->setText(FromCp936(FDecl.ListCaption(*Current())));
    }
}

void TEntryListPage::DataListClick() {
    const int index = DataList->currentRow();
    if (index == FCurrent) return;
    FCurrent = index;
    LoadControls();
    UpdateView();
    update();
}

void TEntryListPage::Reselect() {
    FCurrent = -1;
    DataListClick();
}

void TEntryListPage::ButtonMaxClick() {
    const int before = Table().Count();
    ChangeCatalogMax(*this, *DataList, Table());
    if (Table().Count() != before) {
        Reselect();
        DataChanged();
    }
}

void TEntryListPage::DataListPopupMenuPopup() {
    DataListClick();
    const bool has = Current() != nullptr;
    Menu_DataCopy->setEnabled(has);
    Menu_DataPaste->setEnabled(has && Clipboard().Has(FDecl.Format));
    Menu_DataClear->setEnabled(has);
    Menu_DataCut->setEnabled(has);
    Menu_DataMultiCopy->setEnabled(has);
}

void TEntryListPage::Menu_DataCopyClick() {
    if (const TCatalogItem* record = Current()) record->CopyToClipboard(FDecl.Format);
}

void TEntryListPage::Menu_DataPasteClick() {
    if (FCurrent < 0) return;
    const int pasted = Table().PasteFromClipboard(FDecl.Format, FCurrent);
    if (pasted == 0) return;
    if (pasted == 1) {
        RedrawLine();
        DataList->setFocus();
    } else {
        FillListFromCatalog(*DataList, Table());
    }
    Reselect();
    DataChanged();
}

void TEntryListPage::Menu_DataClearClick() {
    TCatalogItem* record = Current();
    if (!record) return;
    record->Clear();
    RedrawLine();
    Reselect();
    DataChanged();
}

void TEntryListPage::Menu_DataCutClick() {
    Menu_DataCopyClick();
    Menu_DataClearClick();
}

void TEntryListPage::Menu_DataMultiCopyClick() {
    if (const TCatalogItem* record = Current()) MultiCopyItems(*this, *DataList, Table(), FDecl.Format, *record);
}

void TEntryListPage::SelectPrevious() {
    QApplication::postEvent(DataList, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
}

void TEntryListPage::SelectNext() {
    QApplication::postEvent(DataList, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
}

bool TEntryListPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DataList && event->type() == QEvent::KeyPress && !Updating) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const auto& k : kMenuKeys) {
            if (key->key() != k.Key || key->modifiers() != k.Modifiers) continue;
            // The menu's rules first, as when it opens.
            Dispatch([this, &k] {
                DataListPopupMenuPopup();
                if (!Current() || (k.NeedsBlock && !Clipboard().Has(FDecl.Format))) return;
                (this->*k.Handler)();
            });
            return true;
        }
    }
    return TFormDataBaseBase::eventFilter(watched, event);
}

} // namespace zev
