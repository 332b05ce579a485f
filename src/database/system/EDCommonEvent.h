#pragma once
// The common-event page: name, start kind, condition switch and the script, which
// is edited as a map event's script is, through the map command palette without an
// event context. An entry-list page declared by its tables.
#include "database/EntryListPage.h"

#include "events/core/EventScript.h"

class QComboBox;
class QCheckBox;
class QGroupBox;

namespace zev {

class TDashBox;
class TScriptEdit;
class TScriptListBox;

class TFormEDCommonEvent : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDCommonEvent(QWidget* owner = nullptr);

    QWidget* GroupBox3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TDashBox* DashBox1 = nullptr;
    TScriptListBox* ListBox1 = nullptr;
    TScriptEdit* ScriptEdit = nullptr;
    TEventScriptConverter Converter;

    void FormShow() override;
    void UpdateView() override;
    void DashBox1Click();
    // A double click in the script runs Insert, as in the event editor.
    void ListBox1DblClick();
};

} // namespace zev
