#include "shape_collector.h"

#include "active_document.h"

namespace ostrabel {

namespace {

constexpr LONG kAnyType = 0;
constexpr LONG kGroupType = 7;
// Two blanks after "and", as the host has always been given it.
constexpr const char* kNoGuidelines = " and  @com.type <> 'guideline'";
constexpr const char* kHoldsPowerClip = "!@com.powerclip.IsNull";

HostShapeRangePtr Find(HostShapes& shapes, LONG type, const _bstr_t& query) {
  return shapes.FindShapes("", type, VARIANT_TRUE, query);
}

// The working ranges of one collection; only the result leaves it.
class Collection {
 public:
  Collection(HostApplication& app, const _bstr_t& query)
      : app_(app),
        query_(query + kNoGuidelines),
        result_(app.CreateShapeRange()),
        containers_(app.CreateShapeRange()),
        next_(app.CreateShapeRange()),
        groups_(app.CreateShapeRange()) {}

  void SearchSelection() { Search(*app_.GetSelection()->GetShapes()); }

  void SearchAllPages() {
    const LONG activePage = ActiveDocument(app_)->GetActivePage()->GetIndex();
    for (LONG page = 1; page <= ActiveDocument(app_)->GetPages()->GetCount(); ++page) {
      try {
        Search(*ActiveDocument(app_)->GetPages()->GetItem(page)->GetShapes());
      } catch (...) {
        // A page the host cannot search is left out; the others still count.
      }
    }
    ActiveDocument(app_)->GetPages()->GetItem(activePage)->Activate();
  }

  // Walks the PowerClip contents level by level; a failure ends the walk.
  void SearchPowerClips() {
    try {
      do {
        for (LONG i = 1; i <= containers_->GetCount(); ++i) SearchContainer(i);
        containers_->RemoveAll();
        containers_->AddRange(next_);
        next_->RemoveAll();
      } while (containers_->GetCount() > 0);
    } catch (...) {
    }
  }

  void SearchGroups() {
    for (LONG j = 1; j <= groups_->GetCount(); ++j) {
      try {
        result_->AddRange(Find(*ShapeAt(*groups_, j)->GetShapes(), kAnyType, query_));
      } catch (...) {
      }
    }
  }

  HostShapeRangePtr Result() const { return result_; }

 private:
  // The three searches of a shape collection.
  void Search(HostShapes& shapes) {
    result_->AddRange(Find(shapes, kAnyType, query_));
    containers_->AddRange(Find(shapes, kAnyType, kHoldsPowerClip));
    groups_->AddRange(Find(shapes, kGroupType, ""));
  }

  void SearchContainer(LONG index) {
    try {
      HostShapePtr container = ShapeAt(*containers_, index);
      HostShapesPtr contents;
      try {
        contents = container->GetPowerClip()->GetShapes();
        next_->AddRange(Find(*contents, kAnyType, kHoldsPowerClip));
        // Taken out first so that a shape found again is not held twice.
        HostShapeRangePtr found = Find(*contents, kAnyType, query_);
        result_->RemoveRange(found);
        result_->AddRange(found);
      } catch (...) {
      }
      groups_->AddRange(Find(*contents, kGroupType, ""));
    } catch (...) {
    }
  }

  HostApplication& app_;
  const _bstr_t query_;
  HostShapeRangePtr result_;
  HostShapeRangePtr containers_;  // shapes holding PowerClip contents, this level
  HostShapeRangePtr next_;        // the same, next level
  HostShapeRangePtr groups_;
};

}  // namespace

HostShapePtr ShapeAt(HostShapeRange& range, LONG index) {
  return range.GetShapes()->GetItem(index);
}

HostShapeRangePtr CollectShapes(HostApplication& app, Scope scope, const _bstr_t& query) {
  Collection collection(app, query);
  if (scope == Scope::Selection) {
    collection.SearchSelection();
  } else {
    collection.SearchAllPages();
  }
  collection.SearchPowerClips();
  collection.SearchGroups();
  return collection.Result();
}

}  // namespace ostrabel
