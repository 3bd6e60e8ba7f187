#pragma once
// TStrings: the item list of a list box, radio group, combo box, tab control or memo. Each change
// is reported to the owning control, which tells its view (one report per call).
#include <functional>
#include <string>
#include <vector>

// What one call changed, for the owner to keep its selection right.
struct TStringsChange {
  enum TKind { Set, Add, Delete, Clear, Assign } Kind;
  int Index;  // the item set, added or deleted; -1 for Clear and Assign
};

class TStrings {
 public:
  using TChanged = std::function<void(const TStringsChange&)>;
  explicit TStrings(TChanged Changed = {}) : Changed_(std::move(Changed)) {}
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  int Count() const { return static_cast<int>(Items_.size()); }
  // Index outside 0..Count-1 throws std::out_of_range.
  const std::string& operator[](int Index) const;
  const std::vector<std::string>& All() const { return Items_; }
  // First index of the text (exact match), -1 when absent.
  int IndexOf(const std::string& Text) const;

  void Set(int Index, const std::string& Text);
  int Add(const std::string& Text);  // returns the new item's index
  void Delete(int Index);
  void Clear();
  // Replaces all items at once.
  void Assign(const std::vector<std::string>& Items);

 private:
  void CheckIndex(int Index) const;
  void Report(TStringsChange::TKind Kind, int Index);

  std::vector<std::string> Items_;
  TChanged Changed_;
};
