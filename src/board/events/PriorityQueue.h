/*
 * Stores the heap in a vector: the children of index i sit at 2i + 1 and 2i + 2, and no child is
 * less than its parent. Enqueue lets a new item rise from the end, and Dequeue lets the former
 * last item sink from the top. Equal items leave in an order set by these swaps alone, not by
 * their time of arrival.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

/// A binary min-heap. It is our own because the order of equal items decides games, and the standard heap's order
/// differs between libraries.
template <class T, class Less = std::less<T>>
class PriorityQueue {
public:
    void Enqueue(T item)
    {
        data.push_back(std::move(item));
        for (std::size_t child = data.size() - 1; child > 0;) {
            const std::size_t parent = (child - 1) / 2;
            // Strictly less, so an item comes to rest below an equal parent.
            if (!less(data[child], data[parent])) {
                break;
            }
            std::swap(data[child], data[parent]);
            child = parent;
        }
    }

    // The queue must not be empty.
    T Dequeue()
    {
        std::swap(data.front(), data.back());
        T root = std::move(data.back());
        data.pop_back();
        for (std::size_t parent = 0, child = 1; child < data.size(); parent = child, child = 2 * parent + 1) {
            // Takes the smaller child, and the left one on a tie.
            if (child + 1 < data.size() && less(data[child + 1], data[child])) {
                ++child;
            }
            if (!less(data[child], data[parent])) {
                break;
            }
            std::swap(data[child], data[parent]);
        }
        return root;
    }

    const T& Peek() const { return data.front(); }
    int Count() const { return static_cast<int>(data.size()); }
    void Clear() { data.clear(); }
    const std::vector<T>& Items() const { return data; }

private:
    std::vector<T> data;
    [[no_unique_address]] Less less;
};
