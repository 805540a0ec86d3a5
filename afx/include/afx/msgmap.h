// Message maps: each class that declares one has a static table of the messages, commands
// and notifications it handles, chained to its base class's table. Dispatch walks the chain
// from the most derived class and calls the first matching entry.
//
// An entry keeps the handler as a small function that unpacks the message's parameters and
// calls the member function with the signature the framework gives that message; a handler
// with another signature does not compile.
#pragma once

#include <windows.h>

#include "afx/msgmap_cache.h"
#include "afx/object.h"

class CCmdTarget;

// Reflected messages come back to the control that sent them under this offset.
#define WM_REFLECT_BASE 0xBC00

// The command code of a menu or accelerator command (and of a button click).
#define CN_COMMAND 0

namespace afx {

// One message as the handlers see it; `result` is what the window procedure returns.
struct MsgCall {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
};

// Calls one handler; FALSE when the handler declined (the _EX forms), so that dispatch goes on.
using MsgHandler = BOOL (*)(CCmdTarget* target, MsgCall& call);

}  // namespace afx

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends the table
  UINT nCode;     // control notification or WM_NOTIFY code
  UINT nID;       // first control id of the range
  UINT nLastID;   // last control id of the range
  afx::MsgHandler pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
  afx::MessageMapCache* pCache;  // lookups that start at this map
};

// The notification record a WM_NOTIFY command carries through OnCmdMsg.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

namespace afx {

// The first entry of the chain starting at `map` for (message, code, id), or null.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
// The same, found by walking the chain's tables.
const AFX_MSGMAP_ENTRY* WalkMessageMaps(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

// Offers `call` to the entries of the chain that match, in order, until one handles it.
// True when one did.
BOOL DispatchToMap(CCmdTarget* target, UINT message, UINT code, UINT id, MsgCall& call);

namespace crack {

template <typename>
struct MemberOf;
template <typename C, typename R, typename... A>
struct MemberOf<R (C::*)(A...)> {
  using type = C;
};
template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::type;

template <auto F>
ClassOf<F>* Self(CCmdTarget* target) {
  return static_cast<ClassOf<F>*>(target);
}

// void fn(): commands, control notifications and messages without parameters.
template <auto F>
BOOL Void(CCmdTarget* t, MsgCall&) {
  (Self<F>(t)->*F)();
  return TRUE;
}
// BOOL fn(): the _EX forms; FALSE lets dispatch go on.
template <auto F>
BOOL VoidEx(CCmdTarget* t, MsgCall&) {
  return (Self<F>(t)->*F)();
}
// void fn(UINT id): command ranges.
template <auto F>
BOOL CommandRange(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(LOWORD(c.wParam));
  return TRUE;
}
// BOOL fn(UINT id)
template <auto F>
BOOL CommandEx(CCmdTarget* t, MsgCall& c) {
  return (Self<F>(t)->*F)(LOWORD(c.wParam));
}
// void fn(NMHDR*, LRESULT*)
template <auto F>
BOOL Notify(CCmdTarget* t, MsgCall& c) {
  LRESULT result = 0;
  (Self<F>(t)->*F)(reinterpret_cast<NMHDR*>(c.lParam), &result);
  c.result = result;
  return TRUE;
}
// BOOL fn(NMHDR*, LRESULT*)
template <auto F>
BOOL NotifyReflectEx(CCmdTarget* t, MsgCall& c) {
  LRESULT result = 0;
  const BOOL handled = (Self<F>(t)->*F)(reinterpret_cast<NMHDR*>(c.lParam), &result);
  c.result = result;
  return handled;
}
// void fn(UINT id, NMHDR*, LRESULT*)
template <auto F>
BOOL NotifyRange(CCmdTarget* t, MsgCall& c) {
  LRESULT result = 0;
  const NMHDR* header = reinterpret_cast<NMHDR*>(c.lParam);
  (Self<F>(t)->*F)(static_cast<UINT>(header->idFrom), reinterpret_cast<NMHDR*>(c.lParam), &result);
  c.result = result;
  return TRUE;
}
// BOOL fn(UINT id, NMHDR*, LRESULT*)
template <auto F>
BOOL NotifyEx(CCmdTarget* t, MsgCall& c) {
  LRESULT result = 0;
  const NMHDR* header = reinterpret_cast<NMHDR*>(c.lParam);
  const BOOL handled = (Self<F>(t)->*F)(static_cast<UINT>(header->idFrom),
                                        reinterpret_cast<NMHDR*>(c.lParam), &result);
  c.result = result;
  return handled;
}
// LRESULT fn(WPARAM, LPARAM)
template <auto F>
BOOL Message(CCmdTarget* t, MsgCall& c) {
  c.result = (Self<F>(t)->*F)(c.wParam, c.lParam);
  return TRUE;
}

}  // namespace crack
}  // namespace afx

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)             \
  const AFX_MSGMAP* theClass::GetMessageMap() const {      \
    return GetThisMessageMap();                            \
  }                                                        \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() { \
    using ThisClass [[maybe_unused]] = theClass;           \
    using TheBaseClass = baseClass;                        \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                      \
  { 0, 0, 0, 0, nullptr }                                                                      \
  }                                                                                            \
  ;                                                                                            \
  static afx::MessageMapCache cache;                                                           \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0], \
                                        &cache};                                               \
  return &messageMap;                                                                          \
  }

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &afx::crack::Void<&ThisClass::memberFxn>},
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &afx::crack::CommandEx<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)        \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), \
   &afx::crack::CommandRange<&ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn) \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), &afx::crack::Void<&ThisClass::memberFxn>},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)    \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(idLast), \
   &afx::crack::CommandRange<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Notifications (WM_NOTIFY) from the control with that id.
#define ON_NOTIFY(code, id, memberFxn) \
  {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), &afx::crack::Notify<&ThisClass::memberFxn>},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)    \
  {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(idLast), \
   &afx::crack::NotifyRange<&ThisClass::memberFxn>},
#define ON_NOTIFY_EX(code, id, memberFxn) \
  {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), &afx::crack::NotifyEx<&ThisClass::memberFxn>},

// Notifications a control receives back from its parent.
#define ON_NOTIFY_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, &afx::crack::Notify<&ThisClass::memberFxn>},
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)       \
  {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, \
   &afx::crack::NotifyReflectEx<&ThisClass::memberFxn>},
#define ON_CONTROL_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, &afx::crack::Void<&ThisClass::memberFxn>},
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, &afx::crack::VoidEx<&ThisClass::memberFxn>},
#define ON_BN_CLICKED_REFLECT(memberFxn) ON_CONTROL_REFLECT(BN_CLICKED, memberFxn)
#define ON_EN_CHANGE_REFLECT(memberFxn) ON_CONTROL_REFLECT(EN_CHANGE, memberFxn)

// Any message, handled as LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
  {(UINT)(message), 0, 0, 0, &afx::crack::Message<&ThisClass::memberFxn>},
