#pragma once
// A value held apart from its owner, made when it is first written: an element carries its
// kind's data this way, so that the objects of a plan, which are most of it, carry a null pointer
// for each other kind. A copy copies the value; one never written reads as the default value.

#include <memory>

namespace Model {

template <class T>
class HeldApart {
public:
    HeldApart() = default;
    HeldApart(T value) : held_(std::make_unique<T>(std::move(value))) {}
    HeldApart(const HeldApart& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
    HeldApart(HeldApart&&) noexcept = default;
    HeldApart& operator=(const HeldApart& other)
    {
        if (this != &other)
            held_ = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
        return *this;
    }
    HeldApart& operator=(HeldApart&&) noexcept = default;
    HeldApart& operator=(T value)
    {
        Written() = std::move(value);
        return *this;
    }

    const T& operator*() const { return held_ ? *held_ : Default(); }
    const T* operator->() const { return &**this; }
    T& operator*() { return Written(); }
    T* operator->() { return &Written(); }

private:
    static const T& Default()
    {
        static const T value{};
        return value;
    }
    T& Written()
    {
        if (!held_)
            held_ = std::make_unique<T>();
        return *held_;
    }

    std::unique_ptr<T> held_;
};

}  // namespace Model
