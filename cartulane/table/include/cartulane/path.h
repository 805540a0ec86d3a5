// CPath: a file path split into drive, directory, title and extension, and put together
// again. The splitting goes through the ANSI code page, so a character the code page cannot
// hold comes back as its default character. Made once, never changed.
#pragma once

#include <afx.h>

class CPath {
 public:
  // Splits `path`; quotes around the whole path are dropped first.
  explicit CPath(const CString& path);

  const CString& GetPath() const { return m_path; }
  // Drive letter and colon, or empty.
  const CString& GetDrive() const { return m_drive; }
  // The folder part with its leading and trailing separators, all of them backslashes.
  const CString& GetDirectory() const { return m_directory; }
  // The name without folder and extension.
  const CString& GetFileTitle() const { return m_title; }
  // The extension without its dot; empty when the title is empty.
  const CString& GetExtension() const { return m_extension; }

  CString GetDriveDirectory() const { return m_drive + m_directory; }
  // The title, then "." and the extension when there is one.
  CString GetFileName() const;
  CString GetFullPath() const { return GetDriveDirectory() + GetFileName(); }

 private:
  CString m_path;
  CString m_drive;
  CString m_directory;
  CString m_title;
  CString m_extension;
};
