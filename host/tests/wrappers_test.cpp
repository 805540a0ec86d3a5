/*
 * Checks the non-raw wrappers of the host interfaces against small fakes. On success a wrapper
 * returns the raw result. On a failing HRESULT it throws _com_error with the code, the interface
 * identity and any error information the fake left. Each fake records what reached it, and Owned
 * releases it at the end of the test.
 */
#include <host/host.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_object.h"

namespace {

// A _bstr_t holding no string converts to a null pointer, and its length is 0, so the result is
// empty instead of being built from null.
std::u16string Text(const _bstr_t& s) {
  const WCHAR* p = s;
  return std::u16string(p ? p : u"", s.length());
}

// Unit settings: the first unit reads fail with error information, the rest work.
class FakeUnitPair final : public FakeObject<HostUnitPair> {
 public:
  LONG second = 1;
  HRESULT STDMETHODCALLTYPE raw_GetFirstUnit(LONG*) override {
    RaiseErrorInfo(u"The document is closed.", u"HostSim.UnitPair");
    return E_ACCESSDENIED;
  }
  HRESULT STDMETHODCALLTYPE raw_GetSecondUnit(LONG* result) override {
    *result = second;
    return S_OK;
  }
  // Fails without leaving error information, so the raised error is expected to carry an empty
  // description.
  HRESULT STDMETHODCALLTYPE raw_SetFirstUnit(LONG) override {
    return E_FAIL;
  }  // no error information
  HRESULT STDMETHODCALLTYPE raw_SetSecondUnit(LONG unit) override {
    second = unit;
    return S_OK;
  }
};

// A fill with no uniform colour (hands back null) and a fountain kept by the caller.
class FakeFill final : public FakeObject<HostFill> {
 public:
  std::vector<LONG> fountainArguments;
  HRESULT STDMETHODCALLTYPE raw_ApplyFountainFill(HostColour* start, HostColour* end, LONG type,
                                                  double angle, LONG steps, LONG edgePad,
                                                  LONG midpoint, LONG blendType, LONG centreOffsetX,
                                                  LONG centreOffsetY,
                                                  HostFountain** result) override {
    // A null colour fails here, so the test can see a null start colour come out of the wrapper as
    // a thrown error.
    if (!start || !end) return E_POINTER;
    fountainArguments = {
        type,         static_cast<LONG>(angle), steps, edgePad, midpoint, blendType, centreOffsetX,
        centreOffsetY};
    *result = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE raw_ApplyUniformFill(HostColour*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE raw_GetFountain(HostFountain**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE raw_GetUniformColour(HostColour** result) override {
    *result = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE raw_SetUniformColour(HostColour*) override { return E_NOTIMPL; }
};

class FakeColour final : public FakeObject<HostColour> {
 public:
  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostColour*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE raw_SetCmyk(LONG, LONG, LONG, LONG) override { return S_OK; }
};

class FakeText final : public FakeObject<HostText> {
 public:
  LONG lastMode = -1;
  HRESULT STDMETHODCALLTYPE raw_ConvertToArtistic() override { return S_OK; }
  // Records the mode so the test can see it arrive unchanged; the newly allocated string is handed
  // to the caller to free.
  HRESULT STDMETHODCALLTYPE raw_GetContents(LONG mode, BSTR* result) override {
    lastMode = mode;
    *result = SysAllocString(u"二维码");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE raw_GetTextRange(HostTextRange**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE raw_GetTextType(LONG* result) override {
    *result = 1;
    return S_OK;
  }
};

// Bars of one library version, found by index or name.
template <class Library>
class FakeCommandBars final : public FakeObject<HostCommandBarsT<Library>> {
 public:
  std::u16string lastName;
  LONG lastIndex = 0;
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    *result = 2;
    return S_OK;
  }
  // A BSTR is treated as a name that is never found and leaves error information; a VT_I4 is an
  // index that succeeds with a null bar; any other variant type is a mismatch.
  HRESULT STDMETHODCALLTYPE raw_GetItem(VARIANT indexOrName,
                                        HostCommandBarT<Library>** result) override {
    *result = nullptr;
    if (indexOrName.vt == VT_BSTR) {
      lastName = indexOrName.bstrVal;
      RaiseErrorInfo(u"No such command bar.", u"HostSim.CommandBars");
      return DISP_E_BADINDEX;
    }
    if (indexOrName.vt != VT_I4) return DISP_E_TYPEMISMATCH;
    lastIndex = indexOrName.lVal;
    return S_OK;
  }
};

template <class Interface>
class Owned {
 public:
  // Takes over the reference it is given and releases it when the test ends; it never adds one of
  // its own.
  explicit Owned(Interface* object) : object_(object) {}
  ~Owned() { object_->Release(); }
  Interface* operator->() const { return object_; }
  Interface* get() const { return object_; }

 private:
  Interface* object_;
};

TEST(HostWrappers, ReturnTheResultOfASuccessfulOperation) {
  Owned pair(new FakeUnitPair);
  HostUnitPair* units = pair.get();
  units->SetSecondUnit(3);
  EXPECT_EQ(units->GetSecondUnit(), 3);

  Owned text(new FakeText);
  HostText* t = text.get();
  EXPECT_EQ(Text(t->GetContents(2)), u"二维码");  // the BSTR is owned by the _bstr_t
  // Owned's arrow reaches the fake itself, here to read the mode that the raw call recorded.
  EXPECT_EQ(text->lastMode, 2);
  EXPECT_EQ(t->GetTextType(), 1);
  EXPECT_EQ(t->ConvertToArtistic(), S_OK);
}

TEST(HostWrappers, AFailedOperationRaisesWithCodeIdentityAndErrorInformation) {
  Owned pair(new FakeUnitPair);
  HostUnitPair* units = pair.get();
  try {
    // The fake left a description and source before failing, so all four parts of the error can be
    // checked.
    units->GetFirstUnit();
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_ACCESSDENIED);
    EXPECT_EQ(e.GUID(), __uuidof(HostUnitPair));
    EXPECT_EQ(Text(e.Description()), u"The document is closed.");
    EXPECT_EQ(Text(e.Source()), u"HostSim.UnitPair");
  }
  try {
    units->SetFirstUnit(3);
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_FAIL);
    EXPECT_EQ(e.GUID(), GuidFromText("B0580058-9AA4-44FD-9547-4F91EB757AC4"));
    EXPECT_EQ(e.Description().length(), 0u);  // this failure left no information
  }
}

TEST(HostWrappers, ANullResultRaisesEPointerWhenItIsUsed) {
  Owned fill(new FakeFill);
  HostFill* f = fill.get();
  HostColourPtr colour = f->GetUniformColour();
  EXPECT_FALSE(colour);  // handing back nothing is not itself a failure
  try {
    f->GetUniformColour()->SetCmyk(0, 100, 100, 0);
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_POINTER);
    EXPECT_EQ(e.GUID(), __uuidof(HostColour));
  }
}

TEST(HostWrappers, PassTheirArgumentsInOrder) {
  Owned fill(new FakeFill);
  HostFill* f = fill.get();
  Owned start(new FakeColour);
  HostColour* colour = start.get();
  // Each scalar is distinct, so any swapped pair would show up in the recorded vector; the fake's
  // cast stores -90.0 as -90.
  f->ApplyFountainFill(colour, colour, 2, -90.0, 999, 0, 37, 3, 5, 90);
  EXPECT_EQ(fill->fountainArguments, (std::vector<LONG>{2, -90, 999, 0, 37, 3, 5, 90}));
  // A null start colour makes the raw call return E_POINTER, and the wrapper raises it.
  EXPECT_THROW(f->ApplyFountainFill(nullptr, colour, 1, 0, 999, 0, 50, 3, 0, 0), _com_error);
}

TEST(HostWrappers, CommandBarsTakeAnIndexOrANameAsVariant) {
  Owned bars(new FakeCommandBars<HostBarsCurrentLibrary>);
  HostCommandBars* b = bars.get();
  EXPECT_EQ(b->GetCount(), 2);
  // The index travels as a VT_I4 variant; S_OK with no bar gives an empty pointer, not an
  // exception.
  EXPECT_FALSE(b->GetItem(2));
  EXPECT_EQ(bars->lastIndex, 2);
  try {
    // A name travels as a VT_BSTR variant and is refused with DISP_E_BADINDEX and error
    // information.
    b->GetItem(_bstr_t(u"vellumor1"));
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), DISP_E_BADINDEX);
    EXPECT_EQ(e.GUID(), GuidFromText("9CEE0004-42A0-5980-43A3-7AA71461482C"));
    EXPECT_EQ(Text(e.Description()), u"No such command bar.");
  }
  EXPECT_EQ(bars->lastName, u"vellumor1");
}

TEST(HostWrappers, TheTwoCommandBarLibrariesHaveTheirOwnIdentities) {
  EXPECT_NE(__uuidof(HostCommandBars), __uuidof(HostLegacy::HostCommandBars));
  EXPECT_EQ(__uuidof(HostLegacy::HostCommandBars),
            GuidFromText("A2524E6E-50C1-11D3-8EA3-0090271BECDD"));
  EXPECT_EQ(__uuidof(HostLegacy::HostWorkspaceManager),
            GuidFromText("A2524E6D-50C1-11D3-8EA3-0090271BECDD"));
  EXPECT_EQ(__uuidof(HostWorkspaceManager), GuidFromText("9CEE0003-42A0-5980-43A3-7AA71461482C"));

  // Bars that offer only the legacy version: asking for the current one gives null.
  auto* legacy = new FakeCommandBars<HostBarsLegacyLibrary>;
  // false makes the pointer take over the fake's reference instead of adding one, so the fake is
  // released once, when handedOut goes.
  IDispatchPtr handedOut(static_cast<IDispatch*>(legacy), false);
  // Each assignment queries for its own pointer type's identity; the test expects the legacy-only
  // fake to refuse the current one.
  HostLegacy::HostCommandBarsPtr asLegacy = handedOut;
  HostCommandBarsPtr asCurrent = handedOut;
  EXPECT_TRUE(asLegacy);
  EXPECT_FALSE(asCurrent);
  EXPECT_EQ(asLegacy->GetCount(), 2);
  EXPECT_THROW(asCurrent->GetCount(), _com_error);
}

}  // namespace
