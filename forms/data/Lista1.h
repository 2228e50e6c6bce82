#pragma once
// A list indexed from 1, as the form code addresses positions and values (aPole[i][j]).
// Indexing is direct; the caller checks the range with Zawiera where it may be outside.

#include <cstddef>
#include <vector>

template <typename T>
class Lista1 {
public:
    T& operator[](size_t i) { return v_[i - 1]; }
    const T& operator[](size_t i) const { return v_[i - 1]; }
    bool Zawiera(long long i) const { return i >= 1 && i <= static_cast<long long>(v_.size()); }
    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    void push_back(T t) { v_.push_back(std::move(t)); }
    void resize(size_t n) { v_.resize(n); }
    void clear() { v_.clear(); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::vector<T> v_;
};
