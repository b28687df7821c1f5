#pragma once
// Weak handles. Every scene object and component owns a Lifetime; a Ref<T> watches it and reads as
// empty once its target has been destroyed (deferred destruction happens at the end of a frame).
// This is how references kept across frames, and class-wide references across scene loads, stay safe.
#include <memory>

namespace engine {

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<char> watch() const { return token_; }
    // Called when the owner is really destroyed; every Ref to it reads empty from then on.
    void end() { token_.reset(); }

  private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return (target_ && !alive_.expired()) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset(T* target = nullptr) {
        target_ = target;
        alive_ = target ? target->lifetime().watch() : std::weak_ptr<char>{};
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
