#pragma once
// Actions: a command with a hint, a shortcut key and an enabled state, shared by the toolbar
// buttons bound to it and by its key.
#include <string>
#include <vector>

#include "platform/controls/component.h"

class TActionList;
class TSpeedButton;

class TAction : public TComponent {
 public:
  TAction(TComponent* Owner, std::string Name, TActionList& List);
  ~TAction() override;

  const std::string& Hint() const { return Hint_; }
  void SetHint(const std::string& Value);
  TShortCut ShortCut() const { return ShortCut_; }
  void SetShortCut(TShortCut Value);
  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool Value);

  TNotifyEvent OnExecute;
  // Runs OnExecute(this) when enabled; returns whether it ran.
  bool Execute();

  TActionList* ActionList() const { return List_; }
  // Buttons bound to the action (kept by TSpeedButton::SetAction).
  void AddClient(TSpeedButton& Button);
  void RemoveClient(TSpeedButton& Button);

 private:
  friend class TActionList;
  void UpdateClients();

  std::string Hint_;
  TShortCut ShortCut_ = scNone;
  bool Enabled_ = true;
  TActionList* List_;
  std::vector<TSpeedButton*> Clients_;
};

class TActionList : public TComponent {
 public:
  using TComponent::TComponent;
  ~TActionList() override;

  const std::vector<TAction*>& Actions() const { return Actions_; }
  // A key press: executes the first enabled action with that shortcut; true when one ran.
  bool HandleShortCut(TShortCut Key);

 private:
  friend class TAction;
  std::vector<TAction*> Actions_;
};
