/*
 * Checks the per-thread error information slot behind SetErrorInfo and GetErrorInfo, and
 * _com_error, which takes that information when raised and formats a message for an HRESULT.
 * MakeErrorInfo builds an IErrorInfo through ICreateErrorInfo with a description and a source.
 * Each test that stores information also takes it back, clears it or raises with it, leaving the
 * slot empty.
 */
#include <comdef.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// The returned pointer carries the reference from QueryInterface; the creator's own reference is
// dropped before returning.
IErrorInfo* MakeErrorInfo(const char16_t* description, const char16_t* source) {
  ICreateErrorInfo* create = nullptr;
  EXPECT_EQ(CreateErrorInfo(&create), S_OK);
  create->SetDescription(const_cast<LPOLESTR>(description));
  create->SetSource(const_cast<LPOLESTR>(source));
  IErrorInfo* info = nullptr;
  EXPECT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)), S_OK);
  create->Release();
  return info;
}

// Reads a _bstr_t by its length with null as empty text, since Description and Source may hold
// null.
std::u16string Text(const _bstr_t& s) {
  const WCHAR* p = s;
  return std::u16string(p ? p : u"", s.length());
}

TEST(ErrorInfo, RoundTripTakesAndClearsIt) {
  IErrorInfo* info = MakeErrorInfo(u"no such bar", u"HostSim.CommandBars");
  // SetErrorInfo keeps its own reference, so the caller's one can be released at once.
  ASSERT_EQ(SetErrorInfo(0, info), S_OK);
  info->Release();

  IErrorInfo* got = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &got), S_OK);
  ASSERT_NE(got, nullptr);
  BSTR description = nullptr, source = nullptr;
  got->GetDescription(&description);
  got->GetSource(&source);
  EXPECT_EQ(std::u16string(description), u"no such bar");
  EXPECT_EQ(std::u16string(source), u"HostSim.CommandBars");
  SysFreeString(description);
  SysFreeString(source);
  got->Release();

  // Seeded with a non-null value to show that S_FALSE also writes null; the earlier GetErrorInfo
  // emptied the slot, so this read finds nothing.
  IErrorInfo* again = reinterpret_cast<IErrorInfo*>(1);
  EXPECT_EQ(GetErrorInfo(0, &again), S_FALSE);
  EXPECT_EQ(again, nullptr);
}

TEST(ErrorInfo, IsKeptPerThread) {
  IErrorInfo* info = MakeErrorInfo(u"main thread", u"");
  SetErrorInfo(0, info);
  info->Release();
  HRESULT otherThread = E_FAIL;
  // A fresh thread starts with an empty slot and gets S_FALSE while the main thread still holds
  // its record.
  std::thread([&] {
    IErrorInfo* got = nullptr;
    otherThread = GetErrorInfo(0, &got);
  }).join();
  EXPECT_EQ(otherThread, S_FALSE);
  IErrorInfo* mine = nullptr;
  EXPECT_EQ(GetErrorInfo(0, &mine), S_OK);
  mine->Release();
}

TEST(ErrorInfo, SettingNullClearsIt) {
  IErrorInfo* info = MakeErrorInfo(u"stale", u"");
  SetErrorInfo(0, info);
  info->Release();
  SetErrorInfo(0, nullptr);
  IErrorInfo* got = nullptr;
  EXPECT_EQ(GetErrorInfo(0, &got), S_FALSE);
}

TEST(ComError, CarriesCodeIdentityAndErrorInformation) {
  constexpr IID kShape = GuidFromText("B058005D-9AA4-44FD-9547-4F91EB757AC4");
  IErrorInfo* info = MakeErrorInfo(u"shape is locked", u"HostSim.Shape");
  SetErrorInfo(0, info);
  info->Release();
  try {
    // Raises with the given code and interface identity and takes the thread's error information
    // into the exception.
    _com_issue_errorex(E_ACCESSDENIED, nullptr, kShape);
    FAIL() << "no error raised";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_ACCESSDENIED);
    EXPECT_EQ(e.GUID(), kShape);
    EXPECT_EQ(Text(e.Description()), u"shape is locked");
    EXPECT_EQ(Text(e.Source()), u"HostSim.Shape");
    // ErrorMessage gives the system text for the code, independent of the error information.
    EXPECT_EQ(std::u16string(e.ErrorMessage()), u"Access is denied.");
    _com_error copy = e;  // copies share the error information
    EXPECT_EQ(Text(copy.Description()), u"shape is locked");
  }
  IErrorInfo* left = nullptr;
  EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);  // raising took the information
}

TEST(ComError, WithoutErrorInformationTheTextsAreEmpty) {
  // Built from a code alone there is no IErrorInfo, so the text accessors give empty values and
  // GUID gives GUID_NULL.
  _com_error e(E_FAIL);
  EXPECT_EQ(e.Description().length(), 0u);
  EXPECT_EQ(e.Source().length(), 0u);
  EXPECT_EQ(e.ErrorInfo(), nullptr);
  EXPECT_EQ(e.GUID(), GUID_NULL);
}

TEST(ComError, MessageTextPerCode) {
  const struct {
    HRESULT hr;
    const char16_t* text;
  } cases[] = {
      {E_FAIL, u"Unspecified error"},
      {E_NOINTERFACE, u"No such interface supported"},
      {E_POINTER, u"Invalid pointer"},
      {E_NOTIMPL, u"Not implemented"},
      {E_INVALIDARG, u"The parameter is incorrect."},
      {E_OUTOFMEMORY, u"Not enough storage is available to complete this operation."},
      {DISP_E_TYPEMISMATCH, u"Type mismatch."},
      {static_cast<HRESULT>(0x80040205), u"IDispatch error #5"},
      {static_cast<HRESULT>(0x8123ABCD), u"Unknown error 0x8123ABCD"},
  };
  // Known codes map to their system text; codes in the dispatch range give "IDispatch error #"
  // with their WCode, here 5, and other unknown codes fall back to hex.
  for (const auto& c : cases) EXPECT_EQ(std::u16string(_com_error(c.hr).ErrorMessage()), c.text);
  EXPECT_EQ(_com_error(static_cast<HRESULT>(0x80040205)).WCode(), 5);
  // Codes outside the dispatch range have WCode 0.
  EXPECT_EQ(_com_error(E_FAIL).WCode(), 0);
}

}  // namespace
