#pragma once
// The search window: finds the script lines that use a variable or a switch, and
// the map events of a name, in the current map, the common events or every map
// and the common events. It is made once, hidden, at start-up; closing only hides
// it, so its settings and results stay until the editor ends.
#include "controls/NoxBase.h"
#include "editor/FindSearch.h"

#include <cstdint>
#include <functional>
#include <string>

class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zev {

class TDashBox;
class TNoxMapTree;
class TOverEdit;

class TFormFindResult : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormFindResult(QWidget* owner = nullptr);

    // Set by the main window: the map tree searched, and the routine that writes the
    // edited map to its temporary copy when it is modified (run before each search).
    TNoxMapTree* MapTree = nullptr;
    std::function<void()> FlushCurrentMap;

    int32_t Kind = 0;   // 0 variable, 1 switch, 2 event name
    int32_t Scope = 0;  // TFindScope
    int32_t Page = 0;   // the result page shown
    TFindSearch Search; // holds SearchMap, the map searched maps are read into
    TNoxMap& SearchMap = Search.SearchMap;
    int32_t VariableId = 1;
    int32_t SwitchId = 1;
    std::string EventName; // code page 936

    void UpdateControls();
    void RadioButton1Click(); // the kind buttons
    void RadioButton4Click(); // the scope buttons
    void DashBox1Click();
    void DashBox2Click();
    void Edit1Change();
    void PageControl1Change();
    void Button1Click();
    void Button2Click();

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    TDashBox* DashBox1 = nullptr;
    TDashBox* DashBox2 = nullptr;
    TOverEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;

protected:
    // Closing (the close box, Escape) only hides the window.
    void reject() override { hide(); }

private:
    // Places a find picker 16 pixels right of and below the window's top-left corner.
    void PlacePicker(QWidget& picker) const;
    static void Show(QListWidget& list, const std::vector<std::string>& lines);
};

// The main window's search command: moves the search window to the main window's
// top-left corner plus (20, 20), shows it non-modal with its controls up to date
// and gives it the focus. Its settings and results stay from the last time.
void OpenFindSearch(TFormFindResult& window, QWidget& mainWindow);

} // namespace zev
