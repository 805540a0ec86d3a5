// Every host interface by name, with its identity and its smart pointer (`HostShapePtr`, ...).
//
// The drawing host's automation interfaces share the identity family
// {B058xxxx-9AA4-44FD-9547-4F91EB757AC4}. The command-bar library exists in two versions with
// their own identities: the current one (global names, used by ostrabel and vellumorin) and
// the legacy one (namespace HostLegacy, used by parvane); see command_bars.h.
#pragma once

#include <comdef.h>

// These are declarations only, so any header can name any interface in a raw signature or a smart
// pointer type, whichever header defines it.
struct HostApplication;
struct HostAttributeSet;
struct HostColour;
struct HostColourStops;
struct HostDataFields;
struct HostDataItem;
struct HostDocument;
struct HostDocumentWindow;
struct HostDocuments;
struct HostFill;
struct HostFountain;
struct HostLayer;
struct HostObjectData;
struct HostOutline;
struct HostPage;
struct HostPages;
struct HostPowerClip;
struct HostSelectionInfo;
struct HostShape;
struct HostShapeRange;
struct HostShapes;
struct HostText;
struct HostTextRange;
struct HostUnitPair;
struct HostView;
struct HostWindow;

// The two versions of the command-bar library, as tags.
struct HostBarsCurrentLibrary;
// These empty tags do nothing but choose the library version as a template argument, so one
// template gives both versions of a bar type.
struct HostBarsLegacyLibrary;
// Each instantiation of these templates is its own type with its own identity. The two versions
// therefore share one set of operations but are asked for separately.
template <class Library>
struct HostWorkspaceManagerT;
template <class Library>
struct HostCommandBarsT;
template <class Library>
struct HostCommandBarT;
// The controls are not templates, because they exist in the current library only.
struct HostCommandBarControls;
struct HostCommandBarControl;

using HostWorkspaceManager = HostWorkspaceManagerT<HostBarsCurrentLibrary>;
using HostCommandBars = HostCommandBarsT<HostBarsCurrentLibrary>;
using HostCommandBar = HostCommandBarT<HostBarsCurrentLibrary>;

// Identities must be given before the smart pointer typedefs below, which take __uuidof of each
// type.
DEFINE_INTERFACE_IDENTITY(HostView, "B058000A-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostApplication, "B058000B-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostWindow, "B058000C-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostColour, "B0580012-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostAttributeSet, "B0580019-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostDataFields, "B058001E-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostDataItem, "B058001F-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostObjectData, "B0580020-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostDocument, "B0580024-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostDocuments, "B0580025-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostFill, "B0580038-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostColourStops, "B058003B-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostFountain, "B058003C-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostLayer, "B0580040-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostOutline, "B0580045-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostPage, "B0580048-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostPages, "B0580049-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostPowerClip, "B0580053-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostUnitPair, "B0580058-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostSelectionInfo, "B058005C-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostShape, "B058005D-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostShapeRange, "B058005E-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostShapes, "B058005F-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostText, "B0580071-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostTextRange, "B0580078-9AA4-44FD-9547-4F91EB757AC4");
DEFINE_INTERFACE_IDENTITY(HostDocumentWindow, "B0580081-9AA4-44FD-9547-4F91EB757AC4");

// Identities are given per instantiation rather than per template. Taking the IDispatch from
// HostApplication::GetCommandBars into one smart pointer or the other therefore asks the host for
// that version.
DEFINE_INTERFACE_IDENTITY(HostWorkspaceManagerT<HostBarsCurrentLibrary>,
                          "9CEE0003-42A0-5980-43A3-7AA71461482C");
DEFINE_INTERFACE_IDENTITY(HostCommandBarsT<HostBarsCurrentLibrary>,
                          "9CEE0004-42A0-5980-43A3-7AA71461482C");
DEFINE_INTERFACE_IDENTITY(HostCommandBarT<HostBarsCurrentLibrary>,
                          "9CEE0009-42A0-5980-43A3-7AA71461482C");
// The controls' identities share the current library's family because no legacy controls exist.
DEFINE_INTERFACE_IDENTITY(HostCommandBarControls, "9CEE0007-42A0-5980-43A3-7AA71461482C");
DEFINE_INTERFACE_IDENTITY(HostCommandBarControl, "9CEE0008-42A0-5980-43A3-7AA71461482C");
// These legacy identities belong to the HostBarsLegacyLibrary instantiations, which the HostLegacy
// aliases below use.
DEFINE_INTERFACE_IDENTITY(HostWorkspaceManagerT<HostBarsLegacyLibrary>,
                          "A2524E6D-50C1-11D3-8EA3-0090271BECDD");
DEFINE_INTERFACE_IDENTITY(HostCommandBarsT<HostBarsLegacyLibrary>,
                          "A2524E6E-50C1-11D3-8EA3-0090271BECDD");
DEFINE_INTERFACE_IDENTITY(HostCommandBarT<HostBarsLegacyLibrary>,
                          "A2524E6F-50C1-11D3-8EA3-0090271BECDD");

// Each typedef makes a HostXPtr _com_ptr_t. It releases its interface when destroyed and queries
// by the type's identity when assigned from another interface; a failed query leaves it null.
_COM_SMARTPTR_TYPEDEF(HostApplication, __uuidof(HostApplication));
_COM_SMARTPTR_TYPEDEF(HostAttributeSet, __uuidof(HostAttributeSet));
_COM_SMARTPTR_TYPEDEF(HostColour, __uuidof(HostColour));
_COM_SMARTPTR_TYPEDEF(HostColourStops, __uuidof(HostColourStops));
_COM_SMARTPTR_TYPEDEF(HostDataFields, __uuidof(HostDataFields));
_COM_SMARTPTR_TYPEDEF(HostDataItem, __uuidof(HostDataItem));
_COM_SMARTPTR_TYPEDEF(HostDocument, __uuidof(HostDocument));
_COM_SMARTPTR_TYPEDEF(HostDocumentWindow, __uuidof(HostDocumentWindow));
_COM_SMARTPTR_TYPEDEF(HostDocuments, __uuidof(HostDocuments));
_COM_SMARTPTR_TYPEDEF(HostFill, __uuidof(HostFill));
_COM_SMARTPTR_TYPEDEF(HostFountain, __uuidof(HostFountain));
_COM_SMARTPTR_TYPEDEF(HostLayer, __uuidof(HostLayer));
_COM_SMARTPTR_TYPEDEF(HostObjectData, __uuidof(HostObjectData));
_COM_SMARTPTR_TYPEDEF(HostOutline, __uuidof(HostOutline));
_COM_SMARTPTR_TYPEDEF(HostPage, __uuidof(HostPage));
_COM_SMARTPTR_TYPEDEF(HostPages, __uuidof(HostPages));
_COM_SMARTPTR_TYPEDEF(HostPowerClip, __uuidof(HostPowerClip));
_COM_SMARTPTR_TYPEDEF(HostSelectionInfo, __uuidof(HostSelectionInfo));
_COM_SMARTPTR_TYPEDEF(HostShape, __uuidof(HostShape));
_COM_SMARTPTR_TYPEDEF(HostShapeRange, __uuidof(HostShapeRange));
_COM_SMARTPTR_TYPEDEF(HostShapes, __uuidof(HostShapes));
_COM_SMARTPTR_TYPEDEF(HostText, __uuidof(HostText));
_COM_SMARTPTR_TYPEDEF(HostTextRange, __uuidof(HostTextRange));
_COM_SMARTPTR_TYPEDEF(HostUnitPair, __uuidof(HostUnitPair));
_COM_SMARTPTR_TYPEDEF(HostView, __uuidof(HostView));
_COM_SMARTPTR_TYPEDEF(HostWindow, __uuidof(HostWindow));
// In the global namespace, these names resolve to the current-library aliases, so
// HostCommandBarsPtr carries the current identity.
_COM_SMARTPTR_TYPEDEF(HostWorkspaceManager, __uuidof(HostWorkspaceManager));
_COM_SMARTPTR_TYPEDEF(HostCommandBars, __uuidof(HostCommandBars));
_COM_SMARTPTR_TYPEDEF(HostCommandBar, __uuidof(HostCommandBar));
_COM_SMARTPTR_TYPEDEF(HostCommandBarControls, __uuidof(HostCommandBarControls));
_COM_SMARTPTR_TYPEDEF(HostCommandBarControl, __uuidof(HostCommandBarControl));

namespace HostLegacy {
using HostWorkspaceManager = HostWorkspaceManagerT<HostBarsLegacyLibrary>;
using HostCommandBars = HostCommandBarsT<HostBarsLegacyLibrary>;
using HostCommandBar = HostCommandBarT<HostBarsLegacyLibrary>;
// Inside HostLegacy, the unqualified names find the namespace's own aliases before the global
// ones. The same macro therefore yields HostLegacy::HostCommandBarsPtr and its siblings bound to
// the legacy identities.
_COM_SMARTPTR_TYPEDEF(HostWorkspaceManager, __uuidof(HostWorkspaceManager));
_COM_SMARTPTR_TYPEDEF(HostCommandBars, __uuidof(HostCommandBars));
_COM_SMARTPTR_TYPEDEF(HostCommandBar, __uuidof(HostCommandBar));
}  // namespace HostLegacy
