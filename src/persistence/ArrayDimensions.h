// The lengths (or lower bounds) of an array's dimensions. Nearly every array of a save has
// one dimension, so one value is held in place and only more dimensions take the heap: a
// graph of a few dozen arrays then costs no allocation for their shapes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace Persistence {

class ArrayDimensions {
public:
    ArrayDimensions() = default;
    ArrayDimensions(std::initializer_list<std::int32_t> values) {
        resize(values.size());
        std::copy(values.begin(), values.end(), begin());
    }
    ArrayDimensions(const ArrayDimensions& other) { *this = other; }
    ArrayDimensions& operator=(const ArrayDimensions& other) {
        if (this != &other) {
            resize(other.size());
            std::copy(other.begin(), other.end(), begin());
        }
        return *this;
    }
    ArrayDimensions(ArrayDimensions&&) noexcept = default;
    ArrayDimensions& operator=(ArrayDimensions&&) noexcept = default;

    // `count` values, each 0.
    void resize(std::size_t count) {
        _heap = count > 1 ? std::make_unique<std::int32_t[]>(count) : nullptr;
        _first = 0;
        _size = static_cast<std::uint32_t>(count);
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    std::int32_t* begin() { return _heap ? _heap.get() : &_first; }
    std::int32_t* end() { return begin() + _size; }
    const std::int32_t* begin() const { return _heap ? _heap.get() : &_first; }
    const std::int32_t* end() const { return begin() + _size; }
    std::int32_t& operator[](std::size_t index) { return begin()[index]; }
    std::int32_t operator[](std::size_t index) const { return begin()[index]; }

    bool operator==(const ArrayDimensions& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::uint32_t _size = 0;
    std::int32_t _first = 0;  // the value of a single dimension
    std::unique_ptr<std::int32_t[]> _heap;
};

}  // namespace Persistence
