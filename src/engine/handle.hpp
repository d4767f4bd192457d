#pragma once

#include <memory>

namespace tilltime {

// Base of everything a handle can point at: a token that expires when the thing is destroyed.
class Tracked {
  public:
    Tracked() : alive_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<char> lifeToken() const { return alive_; }

  private:
    std::shared_ptr<char> alive_;
};

// A reference that reads as empty once its target is destroyed, never dangling.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) token_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
    Ref(const Ref<U>& other) : token_(other.token()), ptr_(other.raw()) {}  // NOLINT

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    const std::weak_ptr<char>& token() const { return token_; }
    T* raw() const { return ptr_; }

  private:
    std::weak_ptr<char> token_;
    T* ptr_ = nullptr;
};

}  // namespace tilltime
