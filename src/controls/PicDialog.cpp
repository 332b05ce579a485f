/*
 * Runs file dialogs whose settings are plain fields: Execute copies them into the Qt dialog, runs
 * it modally and writes the chosen path and filter back only after a confirmation. Filters are
 * kept as two parallel lists, what Qt was given and what it shows, so that a chosen filter can be
 * turned back into a 1-based index. Closing with a file passes through accept, which asks the
 * virtual CanClose; the save dialog puts its overwrite question there. The picture dialog adds a
 * panel beside the standard controls, loads each newly selected file into FPicture and paints it
 * when the box asks.
 */
#include "controls/PicDialog.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/PictureFormats.h"
#include "controls/BitmapImage.h"
#include "controls/OpaquePaint.h"
#include "controls/PictureFit.h"
#include "controls/Placement.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"
#include "platform/qt/RunModal.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

namespace zev {

namespace {

constexpr int kStandardWidth = 560;
constexpr int kStandardHeight = 380;

// A panel with a raised inner and a lowered outer bevel of one pixel each.
class TBevelPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor light = SysColor(TSysColor::BtnHighlight), dark = SysColor(TSysColor::BtnShadow);
        QRect r = rect();
        Edge(p, r, dark, light);                        // outer, lowered
        Edge(p, r.adjusted(1, 1, -1, -1), light, dark); // inner, raised
    }

private:
    // Draws four strips one pixel thick that lie inside r. The bottom and right strips come last,
    // so the shared top-right and bottom-left corner pixels take the bottomRight colour.
    static void Edge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    }
};

} // namespace

// --- open dialog --------------------------------------------------------------------------

TCenterOpenDialog::TCenterOpenDialog(QWidget* owner) : QFileDialog(owner) {
    setOption(QFileDialog::DontUseNativeDialog);
    // Our own overwrite question asks through the message-box port instead.
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    setFileMode(QFileDialog::ExistingFile);
    setSizeGripEnabled(false);
    setFixedSize(StandardSize());
    connect(this, &QFileDialog::filterSelected, this, &TCenterOpenDialog::FilterSelected);
    connect(this, &QFileDialog::directoryEntered, this, &TCenterOpenDialog::OnFolderChange);
}

QSize TCenterOpenDialog::StandardSize() { return QSize(kStandardWidth, kStandardHeight); }

// For example "Bitmaps|*.bmp;*.dib|All|*.*" gives "Bitmaps (*.bmp *.dib)" and "All (*.*)". Parts
// are taken in pairs, so the empty part after a closing '|' or a text without patterns is dropped.
QStringList TCenterOpenDialog::NameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(u';', u' ');
        // The dialog hides the last bracketed group, so the text shows as written.
        result << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return result;
}

// Must pair the parts exactly as NameFiltersOf does: SelectedFilterIndex relies on one position
// meaning the same filter in both lists.
QStringList TCenterOpenDialog::FilterTextsOf(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) result << parts[i].trimmed();
    return result;
}

// The dialog answers the chosen filter either as it was set or as it shows it.
int TCenterOpenDialog::SelectedFilterIndex() const {
    const QString chosen = selectedNameFilter();
    qsizetype index = FNameFilters.indexOf(chosen);
    if (index < 0) index = FFilterTexts.indexOf(chosen.trimmed());
    // A filter found in neither list has index -1 and so answers 0, which no real filter has.
    return int(index) + 1;
}

bool TCenterOpenDialog::Execute() {
    if (!Title.isEmpty()) setWindowTitle(Title);
    FNameFilters = NameFiltersOf(Filter);
    FFilterTexts = FilterTextsOf(Filter);
    if (!FNameFilters.isEmpty()) {
        setNameFilters(FNameFilters);
        // An index out of range takes the nearest filter: with three filters, 0 selects the first
        // and 9 the third. The list is known not to be empty here, which std::clamp needs for its
        // bounds to be in order.
        const int index = std::clamp(FilterIndex, 1, int(FNameFilters.size()));
        selectNameFilter(FNameFilters[index - 1]);
    }
    // The index that FilterSelected compares with to tell a real change from a repeated signal.
    FLastFilterIndex = FilterIndex;
    QString ext = DefaultExt;
    if (ext.startsWith(u'.')) ext.remove(0, 1);
    setDefaultSuffix(ext);
    setDirectory(InitialDir.isEmpty() ? QDir::currentPath() : InitialDir);
    if (!FileName.isEmpty()) selectFile(FileName);
    // A cancelled run returns before FileName, FilterIndex and the current directory are touched,
    // so the caller's values survive it.
    if (RunModal(*this) != QDialog::Accepted) return false;
    FileName = selectedFiles().value(0);
    // An unrecognised filter answers 0; the caller still gets a valid 1-based index.
    if (!FNameFilters.isEmpty()) FilterIndex = std::max(SelectedFilterIndex(), 1);
    const QString folder = QFileInfo(FileName).absolutePath();
    if (!folder.isEmpty()) QDir::setCurrent(folder);
    return true;
}

bool TCenterOpenDialog::CanClose() { return true; }

void TCenterOpenDialog::accept() {
    // Returning without the base call is what keeps the dialog open.
    if (!CanClose()) return;
    QFileDialog::accept();
}

void TCenterOpenDialog::FilterSelected() {
    const int index = SelectedFilterIndex();
    if (index == FLastFilterIndex) return;
    FLastFilterIndex = index;
    TypeChange();
}

void TCenterOpenDialog::TypeChange() { Q_EMIT OnTypeChange(); }

// An owner at Left 100 with Width 800 puts a dialog 560 wide at 100 + 240 / 2 = 220. A dialog
// wider than its owner gets a negative offset: widths 401 and 560 give -159 / 2 = -79.
TWindowRect TCenterOpenDialog::CenteredRect(TWindowRect dialog, const TWindowRect& owner,
                                            const TScreenMetrics& screen) {
    // Integer division truncates toward zero.
    dialog.Left = owner.Left + (owner.Width - dialog.Width) / 2;
    dialog.Top = owner.Top + (owner.Height - dialog.Height) / 2;
    return KeepOnScreen(dialog, screen);
}

void TCenterOpenDialog::CenterOnOwnerWindow() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // A dialog without a parent has nothing to be centred on and stays where Qt puts it.
    if (!owner) return;
    PlaceInWorkArea(*this, *owner, &CenteredRect);
}

void TCenterOpenDialog::showEvent(QShowEvent* event) {
    // Qt may position a dialog itself while handling the show, so the centring follows and has the
    // last word.
    QFileDialog::showEvent(event);
    CenterOnOwnerWindow();
}

void TCenterOpenDialog::hideEvent(QHideEvent* event) {
    QFileDialog::hideEvent(event);
    // A tooltip is a window of its own and could otherwise stay on screen after the dialog is
    // gone.
    QToolTip::hideText();
}

// --- save dialog -----------------------------------------------------------------------------

TCenterSaveDialog::TCenterSaveDialog(QWidget* owner) : TCenterOpenDialog(owner) {
    setAcceptMode(QFileDialog::AcceptSave);
    // Replaces the ExistingFile mode set by the base constructor, which would refuse the name of a
    // new file.
    setFileMode(QFileDialog::AnyFile);
}

bool TCenterSaveDialog::CanClose() {
    const QFileInfo file(selectedFiles().value(0));
    // A new name needs no question, and a folder is not something to overwrite: both go straight
    // on to QFileDialog::accept.
    if (!file.exists() || file.isDir()) return true;
    TMessageBoxRequest box;
    box.Caption = windowTitle().toStdString();
    box.Text = (QStringLiteral("“") + file.fileName() + QStringLiteral("”已存在。\n要替换它吗？")).toStdString();
    box.Flags = MB_YESNO | MB_ICONWARNING;
    box.Owner = this;
    return ShowMessageBoxPort(box) == IDYES;
}

// --- picture dialog ----------------------------------------------------------------------------

QString TOpenPictureDialogEx::PictureFilter() {
    // With the formats bmp and png the first entry is "All (*.bmp;*.png)|*.bmp;*.png|", followed
    // by one entry for each format. The text repeats the patterns in brackets because the dialog
    // hides only the group that NameFiltersOf appends.
    QStringList all;
    QString each;
    for (const TPictureFormat& format : PictureFormats()) {
        const QString pattern = QStringLiteral("*.") + Utf8(format.Extension);
        all << pattern;
        each += Utf8(format.Description) + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern + u'|';
    }
    const QString patterns = all.join(u';');
    return QStringLiteral("All (") + patterns + QStringLiteral(")|") + patterns + u'|' + each;
}

TOpenPictureDialogEx::TOpenPictureDialogEx(QWidget* owner) : TCenterOpenDialog(owner) {
    Filter = PictureFilter();
    PicturePanel = new QFrame(this);
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    PicturePanel->setFrameStyle(QFrame::NoFrame);
    PicturePanel->setContentsMargins(6, 6, 6, 6);
    PictureLabel = new QLabel(PicturePanel);
    PictureLabel->setObjectName(QStringLiteral("PictureLabel"));
    PictureLabel->setGeometry(6, 6, 157, 23);
    PictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaintPanel = new TBevelPanel(PicturePanel);
    PaintPanel->setObjectName(QStringLiteral("PaintPanel"));
    PaintPanel->setGeometry(6, 29, 157, 145);
    PaintBox = new TOpaquePaintBox(PaintPanel);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    // The inset of two pixels on each side (157 - 4 = 153, 145 - 4 = 141) leaves the panel's
    // double bevel uncovered.
    PaintBox->setGeometry(2, 2, 153, 141);
    // The preview seldom covers the whole box, so the background has to be erased or parts of the
    // previous picture would remain.
    PaintBox->SetOpaque(false);
    PaintBox->SetColor(SysColor(TSysColor::BtnFace));
    connect(PaintBox, &TOpaquePaintBox::OnPaint, this, &TOpenPictureDialogEx::PaintBoxPaint);
    connect(this, &QFileDialog::currentChanged, this, &TOpenPictureDialogEx::SelectionChange);

    // Room for the panel right of the standard controls.
    if (QLayout* standard = layout()) {
        QMargins m = standard->contentsMargins();
        m.setRight(m.right() + kPanelWidth);
        standard->setContentsMargins(m);
    }
    // The base constructor fixed the size at 560 x 380; the panel widens it to 729, matching the
    // enlarged right margin.
    setFixedSize(StandardSize() + QSize(kPanelWidth, 0));
    PicturePanel->setGeometry(StandardSize().width(), 4, kPanelWidth, kPanelHeight);
}

// The show step: an empty preview, then OnShow.
void TOpenPictureDialogEx::showEvent(QShowEvent* event) {
    PicturePanel->setGeometry(StandardSize().width(), 4, kPanelWidth, kPanelHeight);
    PicturePanel->raise();
    // The same dialog object can be run again, and a picture from the last run must not reappear.
    FPicture = QImage();
    Q_EMIT OnShow();
    TCenterOpenDialog::showEvent(event);
}

void TOpenPictureDialogEx::SelectionChange(const QString& path) {
    const QString caption = QStringLiteral("画像:");
    // Cleared before the load, so an empty path, a missing file or a failed load all end with no
    // preview.
    FPicture = QImage();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        try {
            TBitmap bitmap;
            LoadGraphicFile(bitmap, QFile::encodeName(path).toStdString());
            FPicture = BitmapToImage(bitmap);
        } catch (const std::exception&) {
            FPicture = QImage(); // not a picture, or a damaged one: no preview
        }
    }
    if (FPicture.isNull()) PictureLabel->setText(caption);
    else PictureLabel->setText(caption + QStringLiteral(" (%1x%2)").arg(FPicture.width()).arg(FPicture.height()));
    PaintBox->update();
    Q_EMIT OnSelectionChange();
}

// Runs as the handler of OnPaint, the only time Canvas() has a painter to give.
void TOpenPictureDialogEx::PaintBoxPaint() {
    QPainter& p = *PaintBox->Canvas();
    const QRect r = PaintBox->rect();
    if (FPicture.isNull()) {
        p.setPen(PaintBox->palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("(无)"));
        return;
    }
    // A 306 x 200 picture in the 153 x 141 box is limited by its width and becomes 153 x 100 at
    // the top left corner.
    const TPicturePlace place = FitPreview(FPicture.width(), FPicture.height(), r.width(), r.height());
    p.drawImage(QRect(place.Left, place.Top, place.Width, place.Height), FPicture);
}

} // namespace zev
