/*
 * Brackets a tool's document changes. Begin opens a named action group, saves the host state under
 * a tag, switches the unit pair and the document to one fixed unit, and turns off redrawing and
 * notifications. End turns each of these back, refreshes the windows and closes the group. Every
 * step fetches the active document anew.
 */
#include "tool_operation_bracket.h"

namespace {

constexpr char kStateTag[] = "kqm";
constexpr LONG kMillimetres = 3;

}  // namespace

HostDocumentPtr CToolOperationBracket::Document() const {
  HostDocumentPtr document = m_app->GetActiveDocument();
  if (!document) _com_issue_error(E_POINTER);
  return document;
}

HostUnitPairPtr CToolOperationBracket::UnitPair() const {
  return Document()->GetUnitPair();
}

void CToolOperationBracket::Begin(const char* name) {
  if (!name || !*name) return;
  m_bUnitsSaved = false;
  Document()->BeginActionGroup(_bstr_t(name));  // converted through the ANSI code page
  Document()->SaveState(_bstr_t(kStateTag));
  m_nSavedUnitsA = UnitPair()->GetSecondUnit();
  m_nSavedUnitsB = UnitPair()->GetFirstUnit();
  m_nSavedDocUnit = Document()->GetUnit();
  // Set only after all three units have been read, so End restores units only when every read
  // succeeded.
  m_bUnitsSaved = true;
  UnitPair()->SetSecondUnit(kMillimetres);
  UnitPair()->SetFirstUnit(kMillimetres);
  Document()->SetUnit(kMillimetres);
  m_app->SetBatchMode(1);
  m_app->SetNotifications(0);
  Document()->SetDocumentNotifications(0);
}

void CToolOperationBracket::End() {
  Document()->SetDocumentNotifications(1);
  Document()->RestoreState(_bstr_t(kStateTag));
  m_app->SetNotifications(1);
  m_app->SetBatchMode(0);
  m_app->RefreshWindows();
  // When no units were saved, End still restores the state and notifications before closing the
  // group.
  if (m_bUnitsSaved) {
    UnitPair()->SetSecondUnit(m_nSavedUnitsA);
    UnitPair()->SetFirstUnit(m_nSavedUnitsB);
    Document()->SetUnit(m_nSavedDocUnit);
  }
  Document()->EndActionGroup();
}
