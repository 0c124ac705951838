#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <typeinfo>

// Where the layout puts the widget it makes for a template's control: a typed member of the
// window's struct of controls, or one element of an array member. The member's type is the
// widget that the control's kind makes.
class ControlSlot {
  public:
    ControlSlot() = default;  // a control that the window never reaches

    template <class Controls, class Widget>
    ControlSlot(Widget* Controls::*member)
        : owner_(&typeid(Controls)),
          store_([member](void* controls, QWidget* widget) {
              Widget*& slot = static_cast<Controls*>(controls)->*member;
              slot = qobject_cast<Widget*>(widget);
              return slot != nullptr;
          }),
          read_([member](const void* controls) -> QWidget* {
              return static_cast<const Controls*>(controls)->*member;
          }) {}

    template <class Controls, class Widget, std::size_t N>
    ControlSlot(std::array<Widget*, N> Controls::*member, std::size_t index)
        : owner_(&typeid(Controls)),
          store_([member, index](void* controls, QWidget* widget) {
              Widget*& slot = (static_cast<Controls*>(controls)->*member).at(index);
              slot = qobject_cast<Widget*>(widget);
              return slot != nullptr;
          }),
          read_([member, index](const void* controls) -> QWidget* {
              return (static_cast<const Controls*>(controls)->*member).at(index);
          }) {}

    explicit operator bool() const { return owner_ != nullptr; }

    // Puts `widget` into its member of `controls`. A template written for another struct, or a
    // member of another type than the widget, is a mistake in the program that ends it here.
    template <class Controls>
    void Store(Controls& controls, QWidget* widget) const {
        if (*owner_ != typeid(Controls) || !store_(&controls, widget))
            qFatal("A template's control does not fit its member of %s", typeid(Controls).name());
    }

    // The widget stored in its member of `controls`.
    template <class Controls>
    QWidget* Read(const Controls& controls) const {
        if (*owner_ != typeid(Controls))
            qFatal("A template's control is not a member of %s", typeid(Controls).name());
        return read_(&controls);
    }

  private:
    const std::type_info* owner_ = nullptr;
    std::function<bool(void*, QWidget*)> store_;
    std::function<QWidget*(const void*)> read_;
};
