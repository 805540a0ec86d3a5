/*
 * Checks the runtime class records the DECLARE and IMPLEMENT macros build: per class a name,
 * object size and base pointer, chained up to CObject, whose base is null. IsKindOf and
 * DYNAMIC_DOWNCAST follow that chain upward only, and CreateObject makes an instance only for a
 * class declared with DYNCREATE, giving null for one declared only DYNAMIC.
 */
#include <afx/object.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace object_test {

class CShapeBase : public CObject {
  DECLARE_DYNAMIC(CShapeBase)
};
IMPLEMENT_DYNAMIC(CShapeBase, CObject)

class CMadeByName : public CShapeBase {
  DECLARE_DYNCREATE(CMadeByName)
 public:
  // CreateObject default-constructs, so an object it makes must carry 42 here.
  int value = 42;
};
IMPLEMENT_DYNCREATE(CMadeByName, CShapeBase)

class CUnrelated : public CObject {
  DECLARE_DYNAMIC(CUnrelated)
};
IMPLEMENT_DYNAMIC(CUnrelated, CObject)

}  // namespace object_test

namespace {

using namespace object_test;

TEST(RuntimeClass, NamesAndChains) {
  CMadeByName object;
  const CRuntimeClass* cls = object.GetRuntimeClass();
  EXPECT_EQ(cls, RUNTIME_CLASS(CMadeByName));
  EXPECT_EQ(std::string(cls->m_lpszClassName), "CMadeByName");
  EXPECT_EQ(cls->m_nObjectSize, static_cast<int>(sizeof(CMadeByName)));
  EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CShapeBase));
  EXPECT_EQ(RUNTIME_CLASS(CShapeBase)->m_pBaseClass, RUNTIME_CLASS(CObject));
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(RuntimeClass, IsKindOfFollowsTheBases) {
  CMadeByName derived;
  CShapeBase base;
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CMadeByName)));
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CShapeBase)));
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(derived.IsKindOf(RUNTIME_CLASS(CUnrelated)));
  EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CMadeByName)));
  // A base object is not of the derived class, so the downcast gives null.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CMadeByName, &base), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CShapeBase, &derived), &derived);
}

TEST(RuntimeClass, CreateObjectOnlyForDynCreateClasses) {
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CMadeByName)->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CMadeByName)));
  EXPECT_EQ(static_cast<CMadeByName*>(made.get())->value, 42);
  EXPECT_EQ(RUNTIME_CLASS(CShapeBase)->CreateObject(), nullptr);
}

}  // namespace
