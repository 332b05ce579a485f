#pragma once
// An owning list of objects: Add hands the object to the list, Clear frees them all.
#include "platform/Exceptions.h"

#include <memory>
#include <vector>

namespace zev {

template <class T>
class TObjectList {
public:
    // Appends the object; answers its index.
    int Add(std::unique_ptr<T> object) {
        FItems.push_back(std::move(object));
        return int(FItems.size()) - 1;
    }
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    T* Items(int index) const {
        if (index < 0 || index >= Count()) throw EListError(index);
        return FItems[size_t(index)].get();
    }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

} // namespace zev
