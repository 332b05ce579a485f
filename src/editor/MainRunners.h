#pragma once
// The slot through which the main window opens the database window. That window lives
// above the editor layer, so the program registers a runner at start-up: a function
// that creates the window owned by Owner, centres it on Owner, hands it the map tree
// and the edited map, runs it modally and frees it (also when it fails). Until a
// runner is registered the main window's database command stays disabled.
#include <functional>

class QWidget;

namespace zev {

class TNoxMap;
class TNoxMapTree;

using TDataBaseRunner = std::function<void(QWidget& owner, TNoxMapTree* mapTree, TNoxMap* map)>;

// Registers the runner (an empty one removes it) and answers the previous one.
TDataBaseRunner SetDataBaseRunner(TDataBaseRunner runner);
// The registered runner; empty when none is registered.
const TDataBaseRunner& DataBaseRunner();

} // namespace zev
