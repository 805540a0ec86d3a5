// CObject and the run-time class information of the framework: each class that declares it
// has one CRuntimeClass record naming the class, its base and, for classes that can be made
// by name, a factory.
#pragma once

#include <windows.h>

#ifndef PASCAL
#define PASCAL
#endif
#ifndef AFXAPI
#define AFXAPI
#endif
#ifndef AFX_CDECL
#define AFX_CDECL
#endif
#ifndef afx_msg
#define afx_msg
#endif

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object of this class, or null when the class cannot be made by name.
  CObject* CreateObject() const;
  // True when this class is `base` or derives from it.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  static const CRuntimeClass classCObject;

  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// The framework hands out class records as non-const pointers; they are never written.
#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* PASCAL CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, factory) \
  const CRuntimeClass class_name::class##class_name = {                          \
      #class_name, static_cast<int>(sizeof(class_name)), schema, factory,        \
      RUNTIME_CLASS(base_class_name)};                                           \
  CRuntimeClass* class_name::GetRuntimeClass() const {                           \
    return RUNTIME_CLASS(class_name);                                            \
  }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
  CObject* PASCAL class_name::CreateObject() {           \
    return new class_name;                               \
  }                                                      \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// A checked cast: null when the object is not of that class.
#define DYNAMIC_DOWNCAST(class_name, object) \
  (afx::DynamicDowncast<class_name>(RUNTIME_CLASS(class_name), object))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

namespace afx {

template <typename T>
T* DynamicDowncast(const CRuntimeClass* cls, CObject* object) {
  return object != nullptr && object->IsKindOf(cls) ? static_cast<T*>(object) : nullptr;
}

}  // namespace afx
