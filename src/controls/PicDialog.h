#pragma once
// The editor's file dialogs: open and save dialogs that open centred over their
// owner window and cannot be resized, and an open dialog for pictures with a
// preview of the selected file and its size. They are Qt's own dialogs (not the
// desktop's, which could be neither placed nor extended) and run through RunModal.
#include "ZEV_RT/HelperUtils.h"

#include <QFileDialog>
#include <QImage>

class QFrame;
class QLabel;

namespace zev {

class TOpaquePaintBox;

class TCenterOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TCenterOpenDialog(QWidget* owner = nullptr);

    // What the caller sets before Execute (and reads after it).
    QString Title;       // the caption; empty keeps the dialog's own
    QString Filter;      // "text|patterns|text|patterns|...", patterns separated by ';'
    int FilterIndex = 1; // 1-based; the chosen filter after Execute
    QString DefaultExt;  // added to a typed name without an extension
    QString InitialDir;  // the folder shown first; empty for the current directory
    QString FileName;    // the proposed name; the chosen file's path after Execute

    // Runs the dialog; true when the user confirmed a file. The confirmed file's
    // folder becomes the current directory, as with the system dialogs.
    bool Execute();

    // The dialog's rectangle centred over the owner's, x = O.left + (O.width -
    // D.width) div 2 (y likewise), then kept inside the work area.
    static TWindowRect CenteredRect(TWindowRect dialog, const TWindowRect& owner, const TScreenMetrics& screen);
    // Qt's name filters of a filter text: "text (patterns with spaces)", the text
    // shown as it is written.
    static QStringList NameFiltersOf(const QString& filter);
    // The texts of a filter text (what the filters show).
    static QStringList FilterTextsOf(const QString& filter);
    // The size of the standard dialog (fixed: it cannot be resized).
    static QSize StandardSize();

    void accept() override;

Q_SIGNALS:
    void OnTypeChange();
    void OnFolderChange();

protected:
    // Whether the dialog may close with the chosen file.
    virtual bool CanClose();
    // Called once the filter index really changed.
    virtual void TypeChange();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    int SelectedFilterIndex() const;

    QStringList FNameFilters;
    QStringList FFilterTexts; // the texts the filters show
    int FLastFilterIndex = 0;

private:
    void FilterSelected();
    void CenterOnOwnerWindow();
};

class TCenterSaveDialog : public TCenterOpenDialog {
    Q_OBJECT
public:
    explicit TCenterSaveDialog(QWidget* owner = nullptr);

protected:
    // Asks before an existing file is overwritten; No keeps the dialog open.
    bool CanClose() override;
};

class TOpenPictureDialogEx : public TCenterOpenDialog {
    Q_OBJECT
public:
    explicit TOpenPictureDialogEx(QWidget* owner = nullptr);

    QFrame* PicturePanel = nullptr;
    QLabel* PictureLabel = nullptr;
    QFrame* PaintPanel = nullptr;
    TOpaquePaintBox* PaintBox = nullptr;

    // The filter the dialog starts with: all picture formats the editor reads, then
    // each on its own, from the picture-format table.
    static QString PictureFilter();

    // The loaded preview (null when there is none).
    const QImage& Picture() const { return FPicture; }

    // The selection-change step (the dialog's currentChanged runs it): a file that
    // exists is loaded as a picture; the label shows "画像:" with " (WxH)" or alone;
    // the preview repaints; OnSelectionChange.
    void SelectionChange(const QString& path);
    void PaintBoxPaint();

    static constexpr int kPanelWidth = 169;
    static constexpr int kPanelHeight = 200;

Q_SIGNALS:
    void OnSelectionChange();
    void OnShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QImage FPicture;
};

} // namespace zev
