// The visual manager: the one object per module that decides the look of the framework's
// extended controls. Here every look is the classic Windows one, so the managers keep no
// drawing of their own; a program chooses one as it would on Windows.
#pragma once

#include "afx/object.h"

class CMFCVisualManager : public CObject {
  DECLARE_DYNCREATE(CMFCVisualManager)

 public:
  CMFCVisualManager() = default;

  // Makes a new manager of `managerClass` (a kind of CMFCVisualManager that can be made by
  // name) the module's manager, replacing the previous one; other classes are ignored.
  static void SetDefaultManager(CRuntimeClass* managerClass);
  // The module's manager, made as a plain CMFCVisualManager if none was chosen.
  static CMFCVisualManager* GetInstance();
  static void DestroyInstance();
};

class CMFCVisualManagerWindows : public CMFCVisualManager {
  DECLARE_DYNCREATE(CMFCVisualManagerWindows)

 public:
  CMFCVisualManagerWindows() = default;
};
