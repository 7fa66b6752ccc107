#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace sk {

// An ordered list of non-owning references that wraps around at its ends. It holds the
// game's players, a player's characters, a square's traps and the players something is
// hidden from; whoever owns the objects keeps them elsewhere.
template <typename T> class TCircularList {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    void add(T* item) { items_.push_back(item); }
    void remove(const T* item) {
        items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    }
    void clear() { items_.clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t index) const { return items_.at(index); }
    T* first() const { return items_.empty() ? nullptr : items_.front(); }
    T* last() const { return items_.empty() ? nullptr : items_.back(); }
    iterator begin() const { return items_.begin(); }
    iterator end() const { return items_.end(); }

    // Position of the item, or -1 when it is not in the list.
    int indexOf(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }

    // The element after the item; the first one when the item is the last, none or absent.
    T* nextAfter(const T* item) const {
        if (items_.empty())
            return nullptr;
        int i = indexOf(item);
        if (i < 0 || static_cast<std::size_t>(i) + 1 == items_.size())
            return items_.front();
        return items_[static_cast<std::size_t>(i) + 1];
    }

    // The element before the item; the last one when the item is the first, none or absent.
    T* previousBefore(const T* item) const {
        if (items_.empty())
            return nullptr;
        int i = indexOf(item);
        if (i <= 0)
            return items_.back();
        return items_[static_cast<std::size_t>(i) - 1];
    }

    bool holds(const T* item) const { return indexOf(item) >= 0; }

private:
    std::vector<T*> items_;
};

} // namespace sk
