#pragma once
// The roots of the control model: TObject (what handlers receive as Sender) and TComponent
// (a named object owned by a form, found by name, watched by at most one view).
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/types.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

class TComponent;

// Whatever mirrors a component on screen (the Qt backend); told after each change of state, and
// told Destroyed when the component dies. A view that dies first must detach (SetView(nullptr)).
class TControlView {
 public:
  virtual ~TControlView() = default;
  virtual void Changed(TComponent& Component, TControlProperty Property) = 0;
};

// True when the two texts are equal ignoring the case of ASCII letters.
bool SameText(const std::string& A, const std::string& B);

// Told about each change of a component that has no view yet, so that a host can attach one on
// the spot (the Qt backend gives a form its window when the form is first shown). Only one hook;
// an empty function removes it.
void SetUnviewedChangeHook(std::function<void(TComponent&, TControlProperty)> Hook);

class TComponent : public TObject {
 public:
  // The owner (usually the form) lists the component so that FindComponent reaches it; it does
  // not own its memory: components are members of their form and die with it.
  explicit TComponent(TComponent* Owner = nullptr, std::string Name = "");
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return Name_; }
  TComponent* Owner() const { return Owner_; }
  // Owned components in creation order.
  const std::vector<TComponent*>& Components() const { return Components_; }
  // The owned component of that name, matched without regard to ASCII case; nullptr if none.
  TComponent* FindComponent(const std::string& Name) const;
  template <class T>
  T* FindComponentAs(const std::string& Name) const {
    return dynamic_cast<T*>(FindComponent(Name));
  }

  int Tag() const { return Tag_; }
  void SetTag(int Value) { Tag_ = Value; }

  TControlView* View() const { return View_; }
  void SetView(TControlView* Value) { View_ = Value; }  // not owned; nullptr detaches

 protected:
  // Tells the view (if any) that Property changed.
  void Notify(TControlProperty Property);
  // Field := Value and tells the view, when they differ; returns whether it changed.
  template <class T>
  bool Update(T& Field, const T& Value, TControlProperty Property) {
    if (Field == Value) return false;
    Field = Value;
    Notify(Property);
    return true;
  }

 private:
  void Forget(TComponent& Owned);  // an owned component dies

  std::string Name_;
  TComponent* Owner_ = nullptr;
  std::vector<TComponent*> Components_;
  // The first owned component of each name, by its lower-case name: forms own hundreds and
  // rebuilds look many of them up.
  std::unordered_map<std::string, TComponent*> ByName_;
  int Tag_ = 0;
  TControlView* View_ = nullptr;
};
