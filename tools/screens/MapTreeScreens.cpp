// The map tree window (in a host window of the main window's tree pane, 214 x 300)
// and the place picker on the sample project.
#include "ScreenRegistry.h"

#include "ZEV_RT/ND_Map.h"
#include "editor/DataModule1.h"
#include "editor/MapSetPlace.h"
#include "editor/MapTree.h"

#include <QApplication>

using zevscreens::TSampleProject;

namespace {

// The pictures of menus and buttons, as the program's data module provides them.
void EnsureImages() { static zev::TDataModule1 module; }

// The host of the tree: a plain window holding the map the tree loads.
class TTreeHost : public QWidget {
public:
    zev::TNoxMap Map;
};

std::unique_ptr<QWidget> MapTree(TSampleProject& project) {
    EnsureImages();
    auto host = std::make_unique<TTreeHost>();
    host->resize(214, 300);
    auto* form = new zev::TFormMapTree(host.get());
    form->setGeometry(0, 0, 214, 300);
    form->MapTree = &project.Tree();
    form->Map = &host->Map;
    form->ViewWidth = 640;
    form->ViewHeight = 480;
    host->show();
    form->RefillTree();
    QApplication::processEvents();
    return host;
}

std::unique_ptr<QWidget> MapSetPlace(TSampleProject& project) {
    EnsureImages();
    auto form = std::make_unique<zev::TFormMapSetPlace>();
    form->MapTree = &project.Tree();
    form->SetMap(&project.Map());
    form->MapId = 1;
    form->SetPosition({6, 5});
    form->SetDirection(2);
    return form;
}

} // namespace

ZEV_SCREEN(TFormMapTree, MapTree);
ZEV_SCREEN(TFormMapSetPlace, MapSetPlace);
