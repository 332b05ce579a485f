#pragma once
// "视频动画": a movie file of the "Movie" folder, the project's first and then those
// only in the shared package (" <QRB>"). No preview. The caller sets FileName, runs
// the picker modally and reads FileName after OK: the chosen name without " <QRB>",
// empty when nothing is selected.
#include "controls/NoxBase.h"

#include <string>
#include <vector>

class QPushButton;

namespace zev {

class TIconListBox;

class TFormSelMovie : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormSelMovie(QWidget* owner = nullptr);

    std::string FileName; // code page 936; in and out

    TIconListBox* IconListBox1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    const std::vector<std::string>& Entries() const { return FEntries; }
    // The list's selection: its entry's name without the suffix ("" for none).
    void IconListBox1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Lists the movies and selects the current one as the fifth visible row.
    void FormShow();

    std::vector<std::string> FEntries;
};

} // namespace zev
