// The pair that every document change of parvane runs between: one named undo step, the
// host's state saved and restored under "kqm", millimetres inside, the units restored after,
// and no redrawing or notifications while the change is made.
#pragma once

#include <host/host.h>

class CToolOperationBracket {
 public:
  // The application whose active document is bracketed; taken anew at every step.
  explicit CToolOperationBracket(const HostApplicationPtr& app) : m_app(app) {}

  // `name`: the undo step's name, 8-bit text in the ANSI code page. An empty name does
  // nothing. A failed host call raises the host error, leaving the steps done in force.
  void Begin(const char* name);
  // Undoes Begin's switches and closes the undo step; stops at a failed step and raises.
  // Units are restored only when this bracket's Begin saved them: after a Begin that failed
  // earlier there is nothing of this document to restore, and restoring another bracket's
  // units would fail or change the document.
  void End();

 private:
  // The active document; none raises E_POINTER.
  HostDocumentPtr Document() const;
  HostUnitPairPtr UnitPair() const;

  const HostApplicationPtr& m_app;
  LONG m_nSavedUnitsA = 0;   // the unit pair's second unit
  LONG m_nSavedUnitsB = 0;   // the unit pair's first unit
  LONG m_nSavedDocUnit = 0;  // the document unit
  bool m_bUnitsSaved = false;
};
