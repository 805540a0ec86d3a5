// CQuillmereDlg: the program's one dialog. The user pastes spreadsheet rows from the
// clipboard into the list with one of the paste buttons and exports the list as a
// tab-separated UTF-16 ".xls" file.
#pragma once

#include <afxdialogex.h>
#include <cartulane/table.h>
#include <listctrl/list_ctrl_ex.h>

#include <functional>

#include "cartulane_app/resource.h"

class CQuillmereDlg : public CDialogEx {
 public:
  explicit CQuillmereDlg(CWnd* parent = nullptr);

  HICON m_hIcon;
  ListCtrlEx::CListCtrlEx m_list;
  CString m_xlspath;   // export folder (edit 1000), kept in the settings file
  CString m_filename;  // export file name without extension (edit 1001), kept too
  CString m_report;    // edit 1002; nothing fills it
  CString m_picpath;   // picture folder (edit 1003), not kept

  // The clipboard's 8-bit text in the ANSI code page; empty when there is none.
  CString ReadClipboardText();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnClose();
  afx_msg void PasteAsIs();
  afx_msg void FillDownPaste();
  afx_msg void ExpandByQuantityPaste();
  afx_msg void CollectPictureTitles();
  afx_msg void ExportTable();
  afx_msg void ChooseExportFolder();
  afx_msg void ChoosePictureFolder();

  DECLARE_MESSAGE_MAP()

 private:
  // The table before the first paste: "序号" and three editable columns, ten rows.
  void InitTable();
  void LoadSettings();
  void SaveSettings();
  // Lets the user pick a folder or file into `target`; a cancelled browser changes nothing.
  void ChooseFolder(CString& target);
  // Runs a command that rebuilds the list. Out of memory on the way, the list gets back what
  // it held and the user is told; false then.
  bool RebuildTable(const std::function<void(cartulane::Table&)>& command);
};
