#pragma once
// The hourglass: long operations show the busy cursor and take it away again,
// also when an exception passes. The windowed programs install the Qt cursor
// hook; without one the guard only counts (tests can read the depth).
namespace zev {

class ICursorHook {
public:
    virtual ~ICursorHook() = default;
    virtual void ShowBusy() = 0;
    virtual void Restore() = 0;
};

ICursorHook* SetCursorHook(ICursorHook* hook);
int BusyCursorDepth();

class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace zev
