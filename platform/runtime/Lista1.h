#pragma once
// A list indexed from 1, as the program's code addresses its lists: the positions and values of a
// form (aPole[i][j]), the month names (Miesiace[1] is January), the per-person tables
// (KtorySkladaO[KtoSklada + 1]). Indexing is direct; the caller checks the range with Zawiera
// where it may be outside.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <type_traits>
#include <vector>

template <typename T>
class Lista1 {
    // std::vector<bool> hands out proxies, not references; a deque keeps bool& working.
    using Magazyn = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    Lista1() = default;
    Lista1(std::initializer_list<T> l) : v_(l) {}

    T& operator[](size_t i) { return v_[i - 1]; }
    const T& operator[](size_t i) const { return v_[i - 1]; }
    bool Zawiera(long long i) const { return i >= 1 && i <= static_cast<long long>(v_.size()); }
    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    T& back() { return v_.back(); }
    const T& back() const { return v_.back(); }
    void push_back(T t) { v_.push_back(std::move(t)); }
    void resize(size_t n) { v_.resize(n); }
    void clear() { v_.clear(); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    bool operator==(const Lista1&) const = default;

private:
    Magazyn v_;
};
