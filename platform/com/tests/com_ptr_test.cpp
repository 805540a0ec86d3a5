/*
 * Checks the _com_ptr_t smart pointers and the GUID helpers they use. CountedObject starts at refs
 * 1 for its creation reference and sets a flag when it is destroyed, so every added, moved or
 * dropped reference shows in refs. INotOffered is an interface the object never answers, used to
 * see a failed QueryInterface leave a pointer null.
 */
#include <comdef.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "counted_object.h"

namespace {

// An interface that CountedObject does not offer.
struct INotOffered : IUnknown {};

}  // namespace

// Gives INotOffered its identity; this must precede the typedef, which takes __uuidof(INotOffered)
// to declare INotOfferedPtr.
DEFINE_INTERFACE_IDENTITY(INotOffered, "12345678-9ABC-DEF0-1234-56789ABCDEF0");
_COM_SMARTPTR_TYPEDEF(INotOffered, __uuidof(INotOffered));

namespace {

TEST(Guid, ReadFromTextAndComparedByValue) {
  // The first three groups become Data1 to Data3, and the last two groups, 4 and 12 hex digits,
  // become the eight bytes of Data4 in order.
  constexpr GUID g = GuidFromText("B058005D-9AA4-44FD-9547-4F91EB757AC4");
  EXPECT_EQ(g.Data1, 0xB058005Du);
  EXPECT_EQ(g.Data2, 0x9AA4);
  EXPECT_EQ(g.Data3, 0x44FD);
  const BYTE tail[8] = {0x95, 0x47, 0x4F, 0x91, 0xEB, 0x75, 0x7A, 0xC4};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.Data4[i], tail[i]);
  // Hex digits are read without regard to case, and a change in one digit makes the values differ.
  EXPECT_TRUE(g == GuidFromText("b058005d-9aa4-44fd-9547-4f91eb757ac4"));
  EXPECT_FALSE(g == GuidFromText("B058005E-9AA4-44FD-9547-4F91EB757AC4"));
  EXPECT_TRUE(IsEqualIID(__uuidof(IDispatch), IID_IDispatch));

  OLECHAR text[39];
  // The text form needs 39 units, 38 characters with braces plus the terminating zero; a 38-unit
  // buffer makes StringFromGUID2 return 0.
  EXPECT_EQ(StringFromGUID2(g, text, 39), 39);
  EXPECT_EQ(std::u16string(text), u"{B058005D-9AA4-44FD-9547-4F91EB757AC4}");
  EXPECT_EQ(StringFromGUID2(g, text, 38), 0);
}

TEST(ComPtr, HoldsOneReferenceForItsLifetime) {
  bool destroyed = false;
  auto* object = new CountedObject;
  object->destroyed = &destroyed;
  {
    IDispatchPtr p(object);  // adds a reference
    EXPECT_EQ(object->refs, 2u);
    IDispatchPtr q = p;
    EXPECT_EQ(object->refs, 3u);
    // The move hands q's reference to r without an AddRef, so the count stays at 3 and q is left
    // null.
    IDispatchPtr r = std::move(q);
    EXPECT_EQ(object->refs, 3u);
    EXPECT_FALSE(q);
    // Assigning null releases r's reference.
    r = nullptr;
    EXPECT_EQ(object->refs, 2u);
  }
  EXPECT_EQ(object->refs, 1u);
  IDispatchPtr owner(object, false);  // takes the creation reference over
  owner = nullptr;
  EXPECT_TRUE(destroyed);
}

TEST(ComPtr, MoveAssignmentHandsTheReferenceOverAndSurvivesContainers) {
  auto* object = new CountedObject;
  // With false the pointer takes over the creation reference instead of adding one, so refs stays
  // 1.
  IDispatchPtr p(object, false);
  IDispatchPtr q;
  q = std::move(p);
  EXPECT_FALSE(p);
  EXPECT_EQ(object->refs, 1u);
  IDispatchPtr& same = q;
  q = std::move(same);  // self-move keeps the reference
  EXPECT_EQ(object->refs, 1u);

  // The initialiser list copies q three times, adding three references.
  std::vector<IDispatchPtr> held{q, q, q};
  EXPECT_EQ(object->refs, 4u);
  held.erase(held.begin());  // shifts the rest down by move assignment
  EXPECT_EQ(object->refs, 3u);
  held.clear();
  EXPECT_EQ(object->refs, 1u);
}

TEST(ComPtr, AsksForItsInterfaceByIdentity) {
  auto* object = new CountedObject;
  IDispatchPtr dispatch(object, false);
  IUnknownPtr unknown = dispatch;  // QueryInterface for IUnknown
  EXPECT_TRUE(unknown);
  EXPECT_EQ(object->refs, 2u);
  INotOfferedPtr none = dispatch;  // not offered: stays null
  EXPECT_FALSE(none);
  EXPECT_EQ(object->refs, 2u);
  // Comparison goes by object identity, so pointers got through different interfaces of one object
  // compare equal.
  EXPECT_TRUE(unknown == dispatch);  // same object
  _variant_t v(static_cast<IDispatch*>(object));
  // Built from a _variant_t holding VT_DISPATCH, the pointer queries the object inside it.
  IUnknownPtr fromVariant(v);
  EXPECT_TRUE(fromVariant == dispatch);
}

TEST(ComPtr, UsingANullPointerRaisesEPointerWithTheIdentity) {
  IDispatchPtr p;
  try {
    // Using operator-> on a null pointer raises _com_error with E_POINTER and the pointer's own
    // interface identity instead of dereferencing.
    p->AddRef();
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_POINTER);
    EXPECT_EQ(e.GUID(), IID_IDispatch);
  }
  // Release and operator* on a null pointer raise the same way.
  EXPECT_THROW(p.Release(), _com_error);
  EXPECT_THROW(*p, _com_error);
}

TEST(ComPtr, AddressOfGivesAnEmptySlotForAnOutParameter) {
  auto* object = new CountedObject;
  IDispatchPtr p(object, false);
  auto* other = new CountedObject;
  bool firstDestroyed = false;
  object->destroyed = &firstDestroyed;
  // operator& releases the held reference before giving the address, so the first object is
  // destroyed here; other is then stored without an AddRef, and p owns its creation reference.
  IDispatch** slot = &p;
  EXPECT_TRUE(firstDestroyed);  // the reference held was dropped
  *slot = other;
  EXPECT_EQ(p.GetInterfacePtr(), other);
}

}  // namespace
