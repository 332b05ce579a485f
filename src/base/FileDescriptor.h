#pragma once
// An owned file descriptor, closed when the object dies.
namespace zev::base {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : FFd(fd) {}
    ~TFileDescriptor() { Reset(); }
    TFileDescriptor(TFileDescriptor&& other) noexcept : FFd(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    // Gives the descriptor up without closing it.
    int Release();
    // Closes the descriptor (if any) and holds nothing.
    void Reset();
    // Closes now and answers 0 or the error of the close (a late write error shows
    // here); the object holds nothing afterwards.
    int Close();

private:
    int FFd;
};

} // namespace zev::base
