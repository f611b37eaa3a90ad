// Controllers register their class, handlers and fields next to their own code; scene files and buttons bind
// to them by name ("StartScene::ToStartScene"). There is no central list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/data_node.h"
#include "platform/scene/fields.h"

namespace pf {

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const std::string&)> call;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const FieldText&, FieldContext&)> set;
};

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<std::function<void(Component&, const Remap&)>> remaps;
    // Reads nested elements of the component's element (a button's actions); null when it takes none.
    std::function<void(Component&, const DataNode&, FieldContext&)> children;
    std::map<std::string, HandlerInfo, std::less<>> handlers;
    std::map<std::string, FieldInfo, std::less<>> fields;
    const HandlerInfo* FindHandler(std::string_view n) const {
        auto it = handlers.find(n);
        return it == handlers.end() ? nullptr : &it->second;
    }
    const FieldInfo* FindField(std::string_view n) const {
        auto it = fields.find(n);
        return it == fields.end() ? nullptr : &it->second;
    }
};

class Registry {
  public:
    static ClassInfo* Find(std::string_view name);
    static ClassInfo& Add(const std::string& name);
    static std::vector<std::string> Names();
};

template <class T>
class Binder {
  public:
    explicit Binder(ClassInfo& info) : info_(info) {}

    template <class R>
    Binder& Handler(const std::string& name, R (T::*method)()) {
        Put(name, ArgKind::None,
            [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); });
        return *this;
    }
    template <class R, class A>
    Binder& Handler(const std::string& name, R (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        Put(name, ArgKindOf<Arg>(), [method](Component& c, const std::string& text) {
            (static_cast<T&>(c).*method)(ParseArg<Arg>(text));
        });
        return *this;
    }
    // A handler written as a lambda taking the component and its argument text.
    Binder& Handler(const std::string& name, ArgKind kind, std::function<void(T&, const std::string&)> fn) {
        Put(name, kind, [fn](Component& c, const std::string& text) { fn(static_cast<T&>(c), text); });
        return *this;
    }

    template <class F, class B>
    requires std::is_base_of_v<B, T> Binder& Field(const std::string& name, F B::*member) {
        info_.fields[name] =
            FieldInfo{name, [member](Component& c, const FieldText& text, FieldContext& ctx) {
                          ParseField(static_cast<T&>(c).*member, text, ctx);
                      }};
        if constexpr (IsRefField<F>::value)
            info_.remaps.push_back(
                [member](Component& c, const Remap& m) { RemapRef(static_cast<T&>(c).*member, m); });
        return *this;
    }
    // A field of an enumeration, written in data by the given names.
    template <class E, class B>
    requires std::is_base_of_v<B, T> && std::is_enum_v<E> Binder& Enum(
        const std::string& name, E B::*member, std::vector<std::pair<std::string, E>> names) {
        info_.fields[name] =
            FieldInfo{name, [member, names](Component& c, const FieldText& text, FieldContext& ctx) {
                          for (auto& [n, v] : names)
                              if (n == text.text) {
                                  static_cast<T&>(c).*member = v;
                                  return;
                              }
                          ctx.Error(text, "unknown value \"" + text.text + "\"");
                      }};
        return *this;
    }
    // A field set through a function of the class (a setter that must react).
    Binder& Setter(const std::string& name, std::function<void(T&, const FieldText&, FieldContext&)> set) {
        info_.fields[name] = FieldInfo{name, [set](Component& c, const FieldText& text, FieldContext& ctx) {
                                           set(static_cast<T&>(c), text, ctx);
                                       }};
        return *this;
    }
    // A reference the class holds without exposing it to scene data, still pointed at the copy when copied.
    template <class F>
    Binder& Remapped(F T::*member) {
        info_.remaps.push_back(
            [member](Component& c, const Remap& m) { RemapRef(static_cast<T&>(c).*member, m); });
        return *this;
    }
    // A static field: scene data may set it, as the engine allowed for serialised statics.
    template <class F>
    Binder& Static(const std::string& name, F* variable) {
        info_.fields[name] =
            FieldInfo{name, [variable](Component&, const FieldText& text, FieldContext& ctx) {
                          ParseField(*variable, text, ctx);
                      }};
        return *this;
    }

    Binder& Children(std::function<void(T&, const DataNode&, FieldContext&)> read) {
        info_.children = [read](Component& c, const DataNode& n, FieldContext& ctx) {
            read(static_cast<T&>(c), n, ctx);
        };
        return *this;
    }

  private:
    void Put(const std::string& name, ArgKind kind,
             std::function<void(Component&, const std::string&)> call) {
        info_.handlers[name] = HandlerInfo{name, kind, std::move(call)};
    }
    ClassInfo& info_;
};

// Registers T under `name` when the program starts:
//   static pf::Register<StartScene> reg("StartScene", [](auto& b) { b.Handler("Click", &StartScene::Click);
//   });
template <class T>
struct Register {
    Register(const std::string& name, std::function<void(Binder<T>&)> bind = {}) {
        ClassInfo& info = Registry::Add(name);
        if constexpr (std::is_default_constructible_v<T>) info.make = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            info.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        InfoOf<T>() = &info;
        Binder<T> binder(info);
        if (bind) bind(binder);
    }
};

}  // namespace pf
