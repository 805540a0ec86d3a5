// CArray: the framework's growable array, kept in a std::vector.
//
// Indexes are INT_PTR as in the framework. Reading or writing outside the array raises
// std::out_of_range instead of touching memory that is not there.
#pragma once

#include <windef.h>

#include <stdexcept>
#include <utility>
#include <vector>

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return items_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised; `growBy` is accepted for compatibility only.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    items_.resize(static_cast<size_t>(newSize < 0 ? 0 : newSize));
  }
  void FreeExtra() { items_.shrink_to_fit(); }
  void RemoveAll() { items_.clear(); }

  const TYPE& GetAt(INT_PTR index) const { return items_.at(Checked(index)); }
  TYPE& GetAt(INT_PTR index) { return items_.at(Checked(index)); }
  void SetAt(INT_PTR index, ARG_TYPE element) { GetAt(index) = element; }
  const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
  TYPE& operator[](INT_PTR index) { return GetAt(index); }
  const TYPE* GetData() const { return items_.data(); }
  TYPE* GetData() { return items_.data(); }

  // Grows the array when `index` is past its end.
  void SetAtGrow(INT_PTR index, ARG_TYPE element) {
    if (index >= GetSize()) SetSize(index + 1);
    SetAt(index, element);
  }
  // Returns the new element's index.
  INT_PTR Add(ARG_TYPE element) {
    items_.push_back(element);
    return GetUpperBound();
  }
  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& other) {
    const INT_PTR first = GetSize();
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return first;
  }
  void Copy(const CArray& other) { items_ = other.items_; }
  // Inserts `count` copies at `index`; an index past the end grows the array first.
  void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
    if (index < 0 || count < 0)
      throw std::out_of_range("CArray::InsertAt: negative index or count");
    if (index > GetSize()) SetSize(index);
    items_.insert(items_.begin() + index, static_cast<size_t>(count), element);
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || index + count > GetSize())
      throw std::out_of_range("CArray::RemoveAt: outside the array");
    items_.erase(items_.begin() + index, items_.begin() + index + count);
  }

 private:
  static size_t Checked(INT_PTR index) {
    if (index < 0) throw std::out_of_range("CArray: negative index");
    return static_cast<size_t>(index);
  }
  std::vector<TYPE> items_;
};
