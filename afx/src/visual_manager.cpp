/*
 * Keeps one visual manager for the process in a function-local static. GetInstance makes a plain
 * CMFCVisualManager on first use if none was set. SetDefaultManager replaces it with one created
 * from a class derived from CMFCVisualManager, and DestroyInstance deletes it.
 */
#include "afx/visual_manager.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)

namespace {

std::unique_ptr<CMFCVisualManager>& Instance() {
  static std::unique_ptr<CMFCVisualManager> instance;
  return instance;
}

}  // namespace

void CMFCVisualManager::SetDefaultManager(CRuntimeClass* managerClass) {
  if (managerClass == nullptr || !managerClass->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager)))
    return;
  CObject* made = managerClass->CreateObject();
  if (made == nullptr) return;
  // The previous manager is deleted, so pointers from earlier GetInstance calls no longer point to
  // a live object.
  Instance().reset(static_cast<CMFCVisualManager*>(made));
}

CMFCVisualManager* CMFCVisualManager::GetInstance() {
  if (!Instance()) Instance() = std::make_unique<CMFCVisualManager>();
  return Instance().get();
}

void CMFCVisualManager::DestroyInstance() {
  Instance().reset();
}
